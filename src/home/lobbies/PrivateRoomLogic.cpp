/*
 * Runs the private-room panel as a small state machine: page tells which step is on view, and
 * awaitsReply_ whether a request is still open. Create and join requests go through awaitReply,
 * which raises the loading screen and starts the time limit. The socket's replies then pass
 * through isAccepted, which drops those that fit neither the page nor an open request. An accepted
 * create shows the code to share, while an accepted join goes straight on to the table.
 */
#include "home/lobbies/PrivateRoomLogic.h"

#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/CoreFaceBook.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "home/lobbies/PrivateRoomEntry.h"
#include "platform/Device.h"
#include "platform/Platform.h"

void PrivateRoomLogic::OnDisplayPrivatePanel()
{
    playButtonClick();
    if (!PrivateRoomEntry::isConnected())
        return;
    ServerResponseHandler::SubscribeResponse("create_private_room", this, &PrivateRoomLogic::onPrivateRoom);
    ServerResponseHandler::SubscribeResponse("join_private_room", this, &PrivateRoomLogic::onPrivateRoomJoin);
    CoreSocket::SendPlayerInfo();

    page = Selection;
    CodeSharetext = QString();
    // A request left open by an earlier showing no longer counts, so isAccepted drops its late
    // reply.
    awaitsReply_ = false;
    show();
}

void PrivateRoomLogic::onCreateBtnClick()
{
    playButtonClick();
    // The room offers these friends for invitations, and asks for them itself only once someone joins.
    if (LocalPlayer::isLoggedIn())
        CoreFaceBook::instance->GetPrivateFriendData();
    page = Creating;
    awaitReply();
    PrivateRoomEntry::requestRoom(1);
}

void PrivateRoomLogic::onPrivateRoom(const ZoResponse::SuccessMsgResponse& reply)
{
    // Comes before the check, so that a created room is on record even if its reply is too late
    // for the panel.
    PrivateRoomEntry::noteCreated(reply);
    if (!isAccepted(reply, Creating))
        return;
    page = CodeShare;
    CodeSharetext = reply.room_name;
    LoadingScreen.CloseLoading();
}

void PrivateRoomLogic::OnCodeShareClick()
{
    playButtonClick();
    if (CodeSharetext->isEmpty())
        return;
    const Platform& platform = Platform::get();
    platform.share->share("Join my table in Zendral Baccarat",
                          QString("Play baccarat with me. Get the game at %1 and join my private room "
                                  "with the code %2")
                              .arg(platform.config.storePage, CodeSharetext.get()));
}

void PrivateRoomLogic::onPalyClick()
{
    playButtonClick();
    enterRoom();
}

void PrivateRoomLogic::onJoinRoomBtnClick()
{
    playButtonClick();
    page = CodeEntry;
}

void PrivateRoomLogic::OnJoinClick(const QString& code)
{
    // The entry keeps the keyboard under the loading screen.
    if (awaitsReply_)
        return;
    playButtonClick();
    awaitReply();
    // A typed "1234" goes out as "room1234".
    CoreSocket::Send(ZoRequest::JoinPrivateRoom{.room_name = "room" + code});
}

void PrivateRoomLogic::onPrivateRoomJoin(const ZoResponse::SuccessMsgResponse& reply)
{
    if (!isAccepted(reply, CodeEntry))
        return;
    TAV_GameVar::joinedRoomIndex = reply.room_index;
    enterRoom();
}

void PrivateRoomLogic::Onback()
{
    // On this page the player already holds a created room, so going back leaves it and forgets
    // its name; the other pages just close.
    if (page == CodeShare) {
        CoreSocket::Send(ZoRequest::DynamicRequest{"leave_room_terminate"});
        TAV_GameVar::isBackfromPrivateroom = false;
        TAV_GameVar::createdPrivateRoom.clear();
    }
    Hide();
}

void PrivateRoomLogic::awaitReply()
{
    awaitsReply_ = true;
    LoadingScreen.show();
    // Only the newest request may time out: an older timer would find the loading screen up and
    // give up on the new wait.
    timeOut_.stop();
    timeOut_ =
        startRoutine(PrivateRoomEntry::CheckLoadingScreen(LoadingScreen, [this] { awaitsReply_ = false; }));
}

bool PrivateRoomLogic::isAccepted(const ZoResponse::SuccessMsgResponse& reply, Page askedFrom)
{
    // A reply meant for another page leaves the wait open, since || stops before the exchange. A
    // fitting one ends the wait, so a second copy of it is dropped.
    if (page != askedFrom || !std::exchange(awaitsReply_, false))
        return false;
    if (!reply.success) {
        LoadingScreen.hide();
        GeneralFX::instance->ShowDialog(reply.msg, true, [] {});
    }
    return reply.success;
}

void PrivateRoomLogic::enterRoom()
{
    LoadingScreen.show();
    startRoutine(PrivateRoomEntry::LoadScene());
}
