/*
 * Checks the connection, sends the create request, times the wait and loads the room's scene for
 * callers that own the loading screen, and notes the room and its flags in TAV_GameVar.
 */
#include "home/lobbies/PrivateRoomEntry.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ZoResponse.h"
#include "engine/Scenes.h"
#include "home/lobbies/OnlineLobby.h"
#include "home/lobbies/TableScenes.h"
#include "home/screen/Gates.h"

bool PrivateRoomEntry::isConnected()
{
    // The checks run left to right and stop at the first that fails, so the later ones are not
    // asked.
    return Gates::passNetwork() && OnlineLobby::passSocket() && Gates::passRegistration();
}

void PrivateRoomEntry::requestRoom(int roomIndex)
{
    CoreSocket::Send(ZoRequest::CreatePrivateRoom{.chips = {100, 500, 2000, 5000}, .room_index = roomIndex});
}

void PrivateRoomEntry::noteCreated(const ZoResponse::SuccessMsgResponse& reply)
{
    // Whichever way the room was asked for: the server answers a create only to its creator.
    if (reply.success && !reply.room_name.isEmpty())
        TAV_GameVar::createdPrivateRoom = reply.room_name;
}

Routine PrivateRoomEntry::CheckLoadingScreen(LoadingScreenbar& screen, std::function<void()> onGiveUp)
{
    co_await seconds(30);
    // The timer sees only whether the screen is up, not which request raised it, so a caller stops
    // an older timer before it starts another.
    if (!screen.isActive())
        co_return;
    screen.hide();
    OnlineLobby::reportTimeOut();
    OnlineLobby::leaveRoomNotEntered();
    onGiveUp();
}

Routine PrivateRoomEntry::LoadScene()
{
    GeneralFX::instance->StopClip("bgmusic");
    TAV_GameVar::joinedUpperLimit = 1'000'000'000;
    TAV_GameVar::isBackfromPrivateroom = true;
    co_await Scenes::loadInBackground(TableScenes::room());
}
