/*
 * Plays each round as one coroutine that starts with a tap on deal and ends by opening the next
 * round. The local seat is settled before anything is shown, and the rest of the routine presents
 * that result, settles the bot, and has the chips collected and paid. canPlaceBets marks the
 * phases: the deal clears it, and START_ROUND sets it again through reopenBetting.
 */
#include "table/offline/OfflineScene3DManager.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/TextToSpeech.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ZoRequest.h"
#include "rewards/ladder/GameRewards.h"
#include "table/offline/OfflineBotSimulation.h"
#include "table/offline/OfflineScene3DPlayer.h"
#include "table/stage/OfflineScene3DUIHandler.h"

OfflineScene3DManager::OfflineScene3DManager(Component* parent, BettingTable& table,
                                             OfflineScene3DPlayer& seat, OfflineBotSimulation& bot,
                                             OfflineScene3DUIHandler& presentation)
    : OfflineDriver(parent, table, seat), seat_(seat), bot_(bot), presentation_(presentation)
{
}

void OfflineScene3DManager::onStart()
{
    OfflineDriver::onStart();
    showBettingView();
    bot_.toggleNumberOfBets();
}

void OfflineScene3DManager::ON_DICE_ROLL()
{
    if (!table_.canPlaceBets)
        return;
    if (table_.TotalBets < 1)
        return GeneralFX::instance->ShowToast("There are no bets on table.", 2);
    // Cleared before the routine starts, so a second tap during the round returns at the first
    // check instead of dealing again.
    table_.canPlaceBets = false;
    startRoutine(OnStartCalculcRoutine(dealer_.deal()));
}

Routine OfflineScene3DManager::OnStartCalculcRoutine(RoundCards cards)
{
    // Comes before the first wait because announceResult and litSpots further down both rely on
    // this settlement.
    seat_.CalculateResultForCards(cards);
    co_await presentation_.SwitchCamersView(CameraViews::AnimationView);
    presentation_.WinLoosePB = false;
    announceClosing();
    co_await seconds(1.7);
    co_await presentation_.PlayCardAnimation(cards);
    co_await seconds(1);

    seat_.announceResult();
    // The bot receives the spots lit for the local seat, so the seat must be settled first.
    bot_.CalculateResultForCards(cards, litSpots(seat_.settlement()));
    co_await seconds(3);
    co_await seat_.LostChipsAnimation();
    co_await seconds(1);
    co_await seat_.LosinDealerPickAnimation();
    table_.ShowBetBox = false;
    co_await seconds(1);
    co_await seat_.WonChipsAnimation();

    // Waits until the won chips have been handled, so the save follows the round's last payout
    // step.
    LocalPlayer::SaveLocalPlayer();
    GameRewards::playerStats.updateWinRate();
    co_await seconds(1.5);
    presentation_.ON_CARD_COLLECT();
    START_ROUND();
}

void OfflineScene3DManager::START_ROUND()
{
    // The bot bets last, once the table has been reset and opened, just as in onStart.
    showBettingView();
    reopenBetting();
    startRoutine(TextToSpeech::instance->TexttoSpeech("Place  your  bets  please"));
    bot_.toggleNumberOfBets();
}

void OfflineScene3DManager::showBettingView()
{
    // Started without being awaited, so betting can open while the camera still moves. The deal
    // awaits its own switch instead, as the cards must not appear before the view is ready.
    startRoutine(presentation_.SwitchCamersView(CameraViews::BetView));
}

void OfflineScene3DManager::onLeaving()
{
    // OfflineDriver::leave starts closing the socket once this returns, so the message has to be
    // sent here.
    bot_.storeMoney();
    CoreSocket::Send(ZoRequest::DynamicRequest{"leave_room"});
    TextToSpeech::instance->StopAudio();
}

void OfflineScene3DManager::GotoStore()
{
    seat_.payBeforeLeaving();
    TAV_GameVar::LoadStore = true;
    TextToSpeech::instance->StopAudio();
    startRoutine(TAV_GameVar::DestroyCoreSocket());
}
