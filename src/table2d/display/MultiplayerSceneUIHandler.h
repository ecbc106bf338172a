#pragma once

#include "core/socket/ServerResponseHandler.h"
#include "multiplayer/RoomClock.h"
#include "table2d/display/FlatRoundDisplay.h"

/// The display of the 2D room, where the server runs the clock and starts the rounds.
class MultiplayerSceneUIHandler : public FlatRoundDisplay {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(RoomClock, clock, *table, kRoom2DClock)

public:
    MultiplayerSceneUIHandler(Component* parent, BettingTable& bettingTable)
        : FlatRoundDisplay(parent, bettingTable, kRoom2DPace, kPictureCount)
    {
    }

private:
    static constexpr int kPictureCount = 5;

    void onStart() override
    {
        FlatRoundDisplay::onStart();
        ServerResponseHandler::SubscribeResponse("ROUND_STARTED", this, &FlatRoundDisplay::ON_ROUND_STARTED);
    }
};
