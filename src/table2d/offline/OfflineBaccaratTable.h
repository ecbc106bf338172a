#pragma once

#include "table/common/BettingTable.h"

/// The betting table of the offline 2D scene.
class OfflineBaccaratTable : public BettingTable {
    Q_OBJECT
    QML_VIEW_STATE

public:
    explicit OfflineBaccaratTable(Component* parent) : BettingTable(parent, kOffline2DRack) {}
};
