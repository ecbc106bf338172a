/*
 * Lists the server's static rooms and takes a tap on one through to the room scene. While the
 * panel is shown, a loop keeps the socket connected and asks for the list again and again; a list
 * that arrives replaces staticLobbyRooms, from which the visible bars are built. A tap passes the
 * level gate, waits for a list if there is none, records the choice in TAV_GameVar and sends the
 * join. The server's reply then loads the scene or shows the refusal. TAV_GameVar::PlayerBalance
 * holds the balance of the tap, which a pause during the join puts back.
 */
#include "home/lobbies/HomeSceneMultiplayerLobby.h"

#include "core/HomeLink.h"
#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/SignedIn.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "core/web/CoreWebAPI.h"
#include "home/screen/Gates.h"
#include "table/stage/layout/TableLook.h"

namespace {

/// Only so many rooms have a level gate.
constexpr qsizetype kMostRooms = TAV_GameVar::TableLockArray.size();
constexpr int kPlayersInAFullRoom = 4;

void requestRooms()
{
    CoreSocket::Send(ZoRequest::DynamicRequest{"static_lobby_info"});
}

// The gate is inclusive: with an entry of 10, level 9 is locked and level 10 is open. The index
// must be below kMostRooms, which both callers ensure.
bool isLocked(int index)
{
    return LocalPlayer::level() < TAV_GameVar::TableLockArray.at(index);
}

// Without a connection the texts turn into placeholders, while the lock and the colours stay. A
// locked room is not marked as full, so a bar shows at most one of the two.
MultiplayerRoomBar barOf(int index, const ZoResponse::Room& room, bool isConnected)
{
    return {.tableNo = isConnected ? QString("#%1.").arg(index + 1) : "-",
            .roomName = isConnected ? room.name : "Waiting for connection...",
            .maxLimit = isConnected ? "Table Limit: " + SharedExtensions::ToKMB(room.max_bet) : "-",
            .players = isConnected ? QString("%1/%2").arg(room.active_players).arg(room.max_players) : "-/-",
            .levelNeeded = isLocked(index) ? QString::number(TAV_GameVar::TableLockArray.at(index)) : "",
            .full = !isLocked(index) && room.active_players == kPlayersInAFullRoom,
            .felt = TableLook::of(index).felt,
            .rail = TableLook::of(index).rail};
}

} // namespace

void HomeSceneMultiplayerLobby::InatializeMultiplayer()
{
    using Lobby = HomeSceneMultiplayerLobby;
    ServerResponseHandler::SubscribeResponse("join_static_room", this, &Lobby::OnJoinStaticRoom);
    ServerResponseHandler::SubscribeResponse("static_lobby_info", this, &Lobby::OnStaticLobbyInfo);
}

// A round takes about 3 s with the socket open, and about 5 s when it had to reconnect first.
Routine HomeSceneMultiplayerLobby::UpdateLoobyActivity()
{
    CoreSocket& socket = *CoreSocket::instance;
    for (;;) {
        while (!CoreSocket::CheckNetwork())
            co_await seconds(0.5);
        if (!socket.IsConnectionOpen()) {
            socket.connectUnlessConnecting();
            co_await seconds(2);
        }
        // The player's info goes out with each round until the first list arrives, when
        // SetRoomInfo sets the flag.
        if (!TAV_GameVar::isDataReceived)
            CoreSocket::SendPlayerInfo();
        requestRooms();
        // The registration runs beside the loop, which does not wait for it. The name is set at
        // once, so updateUI can already show it.
        if (CoreSocket::CheckNetwork() && LocalPlayer::_serverID.isEmpty()) {
            startRoutine(CoreWebAPI::instance->RigsterUser());
            // An account keeps its own name on the record that it is given.
            if (SignedIn::held().provider == SignedIn::Account::None)
                LocalPlayer::_name = "Guest";
            HomeLink::get().updateUI();
        }
        co_await seconds(3);
    }
}

void HomeSceneMultiplayerLobby::OnStaticLobbyInfo(const QString& rawJson)
{
    const auto lobby = fromJson<ZoResponse::LobbyInfo>(rawJson);
    // A message without the list leaves the old one standing.
    if (!lobby || !lobby->rooms)
        return;
    // Rooms past the last level gate are cut off, which keeps the lookups in TableLockArray within
    // range.
    staticLobbyRooms = lobby->rooms->mid(0, kMostRooms);
    SetRoomInfo();
}

void HomeSceneMultiplayerLobby::SetRoomInfo()
{
    TAV_GameVar::isDataReceived = true;
    const bool isConnected = CoreSocket::CheckNetwork() && CoreSocket::instance->IsConnectionOpen();
    QList<MultiplayerRoomBar> rooms;
    for (int index = 0; index < staticLobbyRooms.size(); ++index)
        rooms.append(barOf(index, staticLobbyRooms.at(index), isConnected));
    bars.assign(rooms);
    // Set for an empty list too, which tells "no rooms" apart from "no answer yet".
    listed = true;
}

void HomeSceneMultiplayerLobby::RoomJoinClickBtn(int index)
{
    playButtonClick();
    if (index < 0 || index >= kMostRooms || !passNetwork())
        return;
    if (isLocked(index)) {
        const QString gate = QString::number(TAV_GameVar::TableLockArray.at(index));
        GeneralFX::instance->ShowToast("This room Unlocks at level " + gate, 2);
        return;
    }
    startRoutine(UpdateQuickPlayJoinroom(index));
}

// With a list at hand the loop is skipped and the join goes out at once. Otherwise it asks once a
// second and gives up after the sixth request.
Routine HomeSceneMultiplayerLobby::UpdateQuickPlayJoinroom(int index)
{
    constexpr int mostRequests = 6;
    for (int requests = 1; staticLobbyRooms.isEmpty(); ++requests) {
        requestRooms();
        co_await seconds(1);
        if (requests == mostRequests) {
            GeneralFX::instance->ShowDialog("Please try again", false, [] {});
            co_return;
        }
    }
    // The tap may have come before the list, which can turn out too short for its index; such a
    // tap is dropped.
    if (index < staticLobbyRooms.size())
        OnRoomClick(index, staticLobbyRooms.at(index));
}

void HomeSceneMultiplayerLobby::OnRoomClick(int index, const ZoResponse::Room& room)
{
    TAV_GameVar::LogEventToFirebase("Multiplayer_Clicked_On_" + room.name);
    TAV_GameVar::joinedRoomIndex = index;
    TAV_GameVar::joinedUpperLimit = room.max_bet;
    queuePlayerRecord();
    TAV_GameVar::PlayerBalance = LocalPlayer::balance();
    // Kept together with the balance above: onPause puts that balance back only while the server
    // id is still this one.
    tappedRecord_ = LocalPlayer::_serverID;
    LocalPlayer::holdChipsAt(this);
    if (!passSocket() || !Gates::passRegistration())
        return;

    CoreSocket::Send(
        ZoRequest::JoinStaticRoom{.player_id = CoreSocket::serverIdOrTemporary(), .room_name = room.name});
    LoadingScreen.show();
    watchLoading(15);
}

// On success the loading screen stays up while the room loads; a refusal closes it before the
// message shows.
void HomeSceneMultiplayerLobby::OnJoinStaticRoom(const ZoResponse::SuccessMsgResponse& reply)
{
    if (reply.success) {
        loadScene();
        return;
    }
    LoadingScreen.CloseLoading();
    showRefusal(reply.msg);
}

// The server has already accepted the join here, so both ways out that load nothing send
// leave_room.
void HomeSceneMultiplayerLobby::loadScene()
{
    if (!isLive())
        return leaveRoomNotEntered();
    if (!CoreSocket::CheckNetwork()) {
        leaveRoomNotEntered();
        LoadingScreen.CloseLoading();
        GeneralFX::instance->ShowToast("Your Not connected to Internet", 2);
        return;
    }
    // Set before the load starts, because HomeScenePrivateRoom reads it to pass over invitations
    // while a table is being entered.
    TAV_GameVar::isBackfromMultiplayer = true;
    loadRoom();
}

HomeSceneMultiplayerLobby::~HomeSceneMultiplayerLobby()
{
    // Ends the hold that OnRoomClick took, so that LocalPlayer is not left with a destroyed lobby.
    LocalPlayer::releaseChips(this);
}

// Zero means that no tap's balance is held. If 5,000 was held and 200 is paid during the join, it
// becomes 5,200, which a pause then restores.
bool HomeSceneMultiplayerLobby::receive(Chips amount)
{
    if (TAV_GameVar::PlayerBalance > 0)
        TAV_GameVar::PlayerBalance = saturatingAdd(TAV_GameVar::PlayerBalance, amount);
    return false;
}

bool HomeSceneMultiplayerLobby::isOnTappedRecord() const
{
    return LocalPlayer::_serverID == tappedRecord_;
}

void HomeSceneMultiplayerLobby::onPause()
{
    if (LoadingScreen.isActive() && TAV_GameVar::PlayerBalance > 0) {
        // The exchange clears the held balance even when the record has changed, so a second pause
        // restores nothing.
        const Chips tapped = std::exchange(TAV_GameVar::PlayerBalance, 0);
        if (isOnTappedRecord())
            LocalPlayer::setBalance(tapped);
    }
}
