/*
 * Plays each result of the 3D room as one long routine: camera, cards, reveal, lost chips,
 * winnings, then closeRound. The base class decides the stakes beforehand and may stop the routine
 * at any wait when the next round comes, so state that must outlive a stop is kept in members. Two
 * further routines run beside it, one reporting the player at intervals and one giving up on a
 * table that does not load.
 */
#include "multiplayer/TAV_MultiplayerScene3DManager.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/socket/CoreSocket.h"
#include "multiplayer/TAV_MultiplayerScene3DUIHandler.h"
#include "platform/Log.h"

namespace {

class TAV_MultiplayerScene3DPlayer : public RoomSeat {
public:
    TAV_MultiplayerScene3DPlayer(Component* parent, BettingTable& table, SeatNumber index)
        : RoomSeat(parent, table, index, kRoomSeat)
    {
    }
};

using TAV_MultiplayerScene3DOtherPlayerProfile = RoomProfilePanel;

} // namespace

// The base gets the clock through the parameter, because presentation_ is not bound until the base
// has been constructed.
TAV_MultiplayerScene3DManager::TAV_MultiplayerScene3DManager(Component* parent, RoomTable& roomTable,
                                                             TAV_MultiplayerScene3DUIHandler& presentation)
    : RoomManager(parent, roomTable, presentation.clock, kRoom3DRules), presentation_(presentation),
      payout_(roomTable, kRoomPayout)
{
    seats_.furnish<TAV_MultiplayerScene3DPlayer>();
    profilePanel = spawn<TAV_MultiplayerScene3DOtherPlayerProfile>(seats_, *privateRoom);
}

void TAV_MultiplayerScene3DManager::onStart()
{
    RoomManager::onStart();
    startRoutine(presentation_.SwitchCamersView(CameraViews::BetView));
    startRoutine(LoopPlayerInfo());
}

void TAV_MultiplayerScene3DManager::onResume()
{
    LocalPlayer::SaveLocalPlayer();
}

void TAV_MultiplayerScene3DManager::onRoundStarted()
{
    // The server may have had the cards collected before the rest of them were dealt.
    if (std::exchange(dealing_, false))
        presentation_.ON_CARD_COLLECT();
    startRoutine(presentation_.SwitchCamersView(CameraViews::BetView));
}

// The fixed waits alone take 7.7 s up to closeRound (1.7 + 2 + 2, then 1.5 + 0.5 in
// collectLostChips); the camera, the cards and the chip animations add to that.
Routine TAV_MultiplayerScene3DManager::OnStartCalculcRoutine(RoundCards cards)
{
    table->uncover(); // whoever came during the betting watches its result
    // Started apart, so that the camera arrives even if this result is cut short.
    co_await startRoutine(presentation_.SwitchCamersView(CameraViews::AnimationView));
    presentation_.WinLoosePB = false;
    openResult();
    co_await seconds(1.7);
    // If the routine is stopped during the deal, the flag stays set, which is how onRoundStarted
    // knows that cards are still out.
    dealing_ = true;
    co_await presentation_.PlayCardAnimation(cards);
    dealing_ = false;
    platformLog("after hand animation");
    co_await seconds(2);
    revealResult();
    platformLog("after calculate");
    co_await seconds(2);
    co_await collectLostChips();
    co_await payWinners();
    closeRound();
    co_await seconds(1.5);
    table->playerLost = false;
}

Routine TAV_MultiplayerScene3DManager::collectLostChips()
{
    // The seats' lost chips move together, on show_ so that they stop with the result; the dealer
    // then picks them up one seat after another.
    for (RoomSeat* seat : seats_)
        show_.startRoutine(payout_.LostChipsAnimation(seat));
    co_await seconds(1.5);
    for (RoomSeat* seat : seats_)
        co_await payout_.LosinDealerPickAnimation(seat);
    platformLog("after lose animation");
    table->ShowBetBox = false;
    co_await seconds(0.5);
}

Routine TAV_MultiplayerScene3DManager::payWinners()
{
    for (RoomSeat* seat : seats_) {
        co_await payout_.WonChipsAnimation(seat);
        // Credits the seat once its chips have arrived. A seat that the loop has not reached when
        // the routine is stopped is still unpaid.
        seat->completePayout();
    }
    platformLog("after win animation");
}

Routine TAV_MultiplayerScene3DManager::LoopPlayerInfo()
{
    for (;;) {
        co_await seconds(5);
        reportPlayerInfo();
    }
}

Routine TAV_MultiplayerScene3DManager::CheckLoadingScreeStatus()
{
    // Tests for a round having come, not for the cover being gone, since the cover takes a moment
    // to close. The exit follows 17 s after the start.
    co_await seconds(15);
    if (!table->isLoading())
        co_return;
    GeneralFX::instance->ShowToast(
        "Sorry, we are unable to load the table. You will be redirected to the lobby.", 2);
    CoreSocket::Send(ZoRequest::DynamicRequest{kLeaveRoom});
    co_await seconds(2);
    exit_.leave(nullptr);
}
