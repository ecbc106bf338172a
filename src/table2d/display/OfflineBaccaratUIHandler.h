#pragma once

#include "table2d/display/FlatRoundDisplay.h"

/// The display of the offline 2D table, whose round driver calls every step itself. It has no clock.
class OfflineBaccaratUIHandler : public FlatRoundDisplay {
    Q_OBJECT
    QML_VIEW_STATE

public:
    OfflineBaccaratUIHandler(Component* parent, BettingTable& bettingTable)
        : FlatRoundDisplay(parent, bettingTable, kOffline2DPace, kPictureCount)
    {
    }

private:
    static constexpr int kPictureCount = 4;
};
