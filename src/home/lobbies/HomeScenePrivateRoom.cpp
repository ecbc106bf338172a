/*
 * Opens a private room for friends or accepts an invitation to one, then waits for the server's
 * answer. Both ways go through awaitReply, which shows the loading screen, starts a time-out and
 * sets awaitsReply_. The replies to creating and joining meet in onPrivateRoom, which acts only
 * while that flag is set.
 */
#include "home/lobbies/HomeScenePrivateRoom.h"

#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/CoreFaceBook.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "home/lobbies/OnlineLobby.h"
#include "home/lobbies/PrivateRoomEntry.h"
#include "home/screen/Gates.h"

namespace {

bool isEnteringATable()
{
    return TAV_GameVar::isBackfromsingleplayer || TAV_GameVar::isBackfromTournment ||
           TAV_GameVar::isBackfromPrivateroom || TAV_GameVar::isBackfromMultiplayer;
}

} // namespace

void HomeScenePrivateRoom::onStart()
{
    using Self = HomeScenePrivateRoom;
    ServerResponseHandler::SubscribeResponse("join_private_room", this, &Self::onPrivateRoom);
    ServerResponseHandler::SubscribeResponse("create_private_room", this, &Self::onCreated);
    ServerResponseHandler::SubscribeResponse("invite_private_room", this, &Self::onInvitePrivateRoom);
}

void HomeScenePrivateRoom::OnUIButtonClick(const QString& btnName)
{
    playButtonClick();
    if (btnName.toLower() != "create" || !PrivateRoomEntry::isConnected() || !Gates::passSocialLogin())
        return;
    CoreFaceBook::instance->GetPrivateFriendData();
    awaitReply();
    PrivateRoomEntry::requestRoom(0);
}

// An invitation is dropped without an answer while a table is being entered or an earlier one is
// still open.
void HomeScenePrivateRoom::onInvitePrivateRoom(const ZoResponse::RoomInviteResponse& invitation)
{
    if (isEnteringATable() || invitation_.isOpen())
        return;
    invitation_.hold(GeneralFX::instance->ShowNonDestroyDialog(
        QString("Your friend %1 invited you to a room, Join?").arg(invitation.friend_name),
        [this, room = invitation.room_name] { acceptInvitation(room); }, [] {}));
}

void HomeScenePrivateRoom::acceptInvitation(const QString& roomName)
{
    if (!Gates::passRegistration())
        return;
    GeneralFX::instance->ShowToast("Joining...", 2);
    awaitReply();
    CoreSocket::Send(ZoRequest::JoinPrivateRoom{.room_name = roomName});
}

void HomeScenePrivateRoom::awaitReply()
{
    awaitsReply_ = true;
    LoadingScreen.hide();
    LoadingScreen.show();
    // The wait of an earlier request must end here, or its time-out would clear awaitsReply_ for
    // the new one.
    timeOut_.stop();
    timeOut_ =
        startRoutine(PrivateRoomEntry::CheckLoadingScreen(LoadingScreen, [this] { awaitsReply_ = false; }));
}

void HomeScenePrivateRoom::onCreated(const ZoResponse::SuccessMsgResponse& reply)
{
    // Noted before the shared handler runs, so it happens even when that handler ignores the
    // reply.
    PrivateRoomEntry::noteCreated(reply);
    onPrivateRoom(reply);
}

void HomeScenePrivateRoom::onPrivateRoom(const ZoResponse::SuccessMsgResponse& reply)
{
    // Replies that nobody waits for, including those after the time-out, end here. The exchange
    // also lets a request be answered only once.
    if (!std::exchange(awaitsReply_, false))
        return;
    if (reply.success) {
        TAV_GameVar::joinedRoomIndex = 1;
        startRoutine(PrivateRoomEntry::LoadScene());
        return;
    }
    // A refusal ends the wait early; otherwise the time-out would still run after the message.
    timeOut_.stop();
    LoadingScreen.CloseLoading();
    GeneralFX::instance->ShowToast(reply.msg, 2);
    OnlineLobby::queuePlayerRecord();
}
