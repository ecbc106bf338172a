/*
 * Plays a round of the offline table as one coroutine. A dice roll closes betting and deals, the
 * seat works out the result before the cards are shown, and losses and wins are then animated in
 * that order. The profile is saved before the next round opens betting again.
 */
#include "table2d/offline/OfflineSceneManager.h"

#include "core/profile/LocalPlayer.h"
#include "platform/Log.h"
#include "table2d/display/OfflineBaccaratUIHandler.h"
#include "table2d/offline/OfflineBaccaratPlayer.h"

OfflineSceneManager::OfflineSceneManager(Component* parent, BettingTable& table, OfflineBaccaratPlayer& seat,
                                         OfflineBaccaratUIHandler& presentation)
    : OfflineDriver(parent, table, seat), seat_(seat), presentation_(presentation)
{
}

void OfflineSceneManager::ON_DICE_ROLL()
{
    if (!table_.canPlaceBets)
        return;
    platformLog("deck length" + QString::number(shoe_.Deck().size()));
    // Cleared before the routine starts, so that a roll made while the flag is down returns above
    // and deals nothing.
    table_.canPlaceBets = false;
    startRoutine(OnStartCalculcRoutine(shoe_.deal(kDrawWindows2D)));
}

Routine OfflineSceneManager::OnStartCalculcRoutine(RoundCards cards)
{
    seat_.CalculateResultForCards(cards);
    announceClosing();
    co_await presentation_.PullingCardsAnimation(cards);
    platformLog("after hand animation");
    co_await seconds(1.5);

    seat_.announceResult();
    platformLog("after calculate");
    co_await seconds(1);
    // Not awaited, unlike the win animation, so only the pause below separates the two.
    seat_.LostChipsAnimation();
    platformLog("after lose animation");
    co_await seconds(1);
    co_await seat_.WonChipsAnimation();
    platformLog("after win animation");

    LocalPlayer::SaveLocalPlayer();
    co_await seconds(2);
    START_ROUND();
}

void OfflineSceneManager::START_ROUND()
{
    presentation_.ON_ROUND_STARTED();
    reopenBetting();
    platformLog("Reached here");
}

void OfflineSceneManager::onLeaving()
{
    LocalPlayer::SaveLocalPlayer();
}
