#include "multiplayer/seat/RoomAdmin.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"

bool RoomAdmin::isLocalPlayer(const QString& roomName)
{
    // A guest's room has a code of its own, which no social id can match.
    return !roomName.isEmpty() &&
           (roomName == TAV_GameVar::createdPrivateRoom || roomName == LocalPlayer::_facebookID);
}
