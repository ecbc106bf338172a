#pragma once

#include "core/socket/ServerResponseHandler.h"
#include "multiplayer/RoomClock.h"
#include "table/stage/TablePresentation.h"

/// The presentation of the 3D room, where the server runs the clock and has the cards collected.
class TAV_MultiplayerScene3DUIHandler : public TablePresentation {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(RoomClock, clock, *table, kRoomClock)

public:
    using TablePresentation::TablePresentation;

private:
    void onStart() override
    {
        TablePresentation::onStart();
        ServerResponseHandler::SubscribeResponse("COLLECT_CARD", this, &TablePresentation::ON_CARD_COLLECT);
    }
};
