#pragma once

#include "core/profile/TAV_GameVar.h"
#include "table/common/BettingTable.h"

/// The betting table of the offline 3D scene, which tells the dealer what the player tapped last.
class OfflineScene3DTable : public BettingTable {
    Q_OBJECT
    QML_VIEW_STATE

public:
    explicit OfflineScene3DTable(Component* parent) : BettingTable(parent, kOfflineRack) {}

    /// The lobby's loading bar is all that the player sees until the first frame.
    bool isCovered() const override { return !revealed_; }

private:
    void onFrame(double) override { revealed_ = true; }
    void onSpotTapped(BetLine line) override { TAV_GameVar::playerChoosen = betLineName(line); }

    bool revealed_ = false;
};
