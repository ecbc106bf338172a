#pragma once

#include "multiplayer/RoomManager.h"
#include "table/common/FlatPayout.h"

class MultiplayerSceneUIHandler;

/// The 2D room's betting table.
class MultiplayerSceneTable : public RoomTable {
    Q_OBJECT
    QML_VIEW_STATE

public:
    explicit MultiplayerSceneTable(Component* parent) : RoomTable(parent, kRoom2DRack) {}
};

/// The 2D room, in which a hand pulls the cards, and a pause asks for the whole table again.
class MultiplayerSceneManager : public RoomManager {
    Q_OBJECT
    QML_VIEW_STATE

public:
    MultiplayerSceneManager(Component* parent, RoomTable& roomTable, MultiplayerSceneUIHandler& display);

private:
    void onStart() override;
    void onFrame(double dt) override;
    void onPause() override;
    void onResume() override;
    bool onBack() override;

    void onSeated(const ZoResponse::TableInfo& info) override;
    Routine OnStartCalculcRoutine(RoundCards cards) override;
    void acknowledgeGameOver();

    MultiplayerSceneUIHandler& display_;
    FlatPayout payout_;
};
