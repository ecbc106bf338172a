/*
 * Runs a round in the 2D multiplayer room on top of RoomManager, and handles pausing, going back
 * and being seated. Cards arrive in a coroutine that shows them, reveals the result, pays out seat
 * by seat and closes the round. The seats and the profile panel are specialised here and built
 * once in the constructor.
 */
#include "table2d/room/MultiplayerSceneManager.h"

#include "core/feedback/ButtonClick.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "table2d/display/MultiplayerSceneUIHandler.h"

namespace {

class MultiplayerScenePlayer : public RoomSeat {
public:
    MultiplayerScenePlayer(Component* parent, BettingTable& table, SeatNumber index)
        : RoomSeat(parent, table, index, kRoom2DSeat)
    {
    }
};

class MultiplayerSceneOtherplayerProfile : public RoomProfilePanel {
public:
    using RoomProfilePanel::RoomProfilePanel;

    void OnRemoveClick() override
    {
        playButtonClick();
        RoomProfilePanel::OnRemoveClick();
    }
};

} // namespace

// The base takes the clock from the parameter, because display_ is initialised only after the base
// has been built.
MultiplayerSceneManager::MultiplayerSceneManager(Component* parent, RoomTable& roomTable,
                                                 MultiplayerSceneUIHandler& display)
    : RoomManager(parent, roomTable, display.clock, kRoom2DRules), display_(display),
      payout_(roomTable, kRoom2DPayout)
{
    seats_.furnish<MultiplayerScenePlayer>();
    // privateRoom is dereferenced here, so it must already be set at this point.
    profilePanel = spawn<MultiplayerSceneOtherplayerProfile>(seats_, *privateRoom);
}

void MultiplayerSceneManager::onStart()
{
    RoomManager::onStart();
    ServerResponseHandler::SubscribeResponse("game_over", this,
                                             &MultiplayerSceneManager::acknowledgeGameOver);
}

void MultiplayerSceneManager::acknowledgeGameOver()
{
    CoreSocket::Send(ZoRequest::DynamicRequest{kLeaveRoomTerminate});
}

void MultiplayerSceneManager::onFrame(double)
{
    if (clock->clocka > 0)
        WaitForroundToast = false;
}

void MultiplayerSceneManager::onPause()
{
    table->cover();
}

void MultiplayerSceneManager::onResume()
{
    table->cover();
    startRoutine(watchdogs_.CallTableinfo());
}

// One press closes one layer. With the friend list and a profile both open, the first press closes
// the list and the second the profile; goBack() is reached only when none of the three is open.
bool MultiplayerSceneManager::onBack()
{
    // What is open over the table closes first.
    if (privateRoom->FriendListPanel)
        privateRoom->closeFriendList();
    else if (profilePanel->OtherPlayerBox)
        profilePanel->OtherPlayerProfileHide();
    else if (table->history.isActive())
        table->history.Close();
    else
        goBack();
    return true;
}

void MultiplayerSceneManager::onSeated(const ZoResponse::TableInfo& info)
{
    if (info.is_private) {
        privateRoom->setPresent(info.players);
        for (RoomSeat* seat : seats_)
            seat->SetAdmintag(info.name);
    }
    display_.SetShoeColor();
    reportPlayerInfo();
}

Routine MultiplayerSceneManager::OnStartCalculcRoutine(RoundCards cards)
{
    openResult();
    co_await display_.PullingCardsAnimation(cards);
    co_await seconds(1.5);
    revealResult();
    co_await seconds(5);
    for (RoomSeat* seat : seats_)
        payout_.LostChipsAnimation(seat);
    table->ShowBetBox = false;
    co_await seconds(0.5);
    // Wins are awaited one seat at a time, so three occupied seats take three animations in a row,
    // whereas the losses above are started for all seats in one pass. completePayout() runs for
    // empty seats too.
    for (RoomSeat* seat : seats_) {
        if (seat->isOccupied())
            co_await payout_.WonChipsAnimation(seat);
        seat->completePayout();
    }
    closeRound();
}
