/*
 * Adds visits, rounds and highest bets to counters shared through GameRewards and TAV_GameVar, and
 * announces finished reward tasks. A visit starts the row of rounds at zero; each counted round
 * lengthens it and brings the counters up to date before looking for completed tasks.
 */
#include "multiplayer/visit/VisitTally.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "platform/Log.h"
#include "rewards/ladder/GameRewards.h"

#include <algorithm>

namespace {

constexpr int kFirstAnnouncingRound = 3;

void increment(qint64& counter)
{
    counter = saturatingAdd(counter, 1);
}

} // namespace

void VisitTally::countVisit()
{
    ++LocalPlayer::gameplayeronlineno;
    TAV_GameVar::RounsinRowcount = 0;
    if (TAV_GameVar::isBackfromTournment)
        increment(GameRewards::playerStats.TourPlayNo);
    else if (TAV_GameVar::isBackfromMultiplayer)
        increment(GameRewards::playerStats.MpPlayedNo);
}

void VisitTally::countRound()
{
    platformLog("round no " + QString::number(GameRewards::playerStats.TRoundNo));
    increment(GameRewards::playerStats.TRoundNo);
    increment(GameRewards::RewardsTaskVariable.RoundCount);
    // With playfrorounds at 5, rounds one to four of a row leave RoundRowcount as it was, and the
    // fifth sets it to 5.
    if (++TAV_GameVar::RounsinRowcount >= GameRewards::Rewardprevious.playfrorounds)
        GameRewards::RewardsTaskVariable.RoundRowcount = TAV_GameVar::RounsinRowcount;
    ++showrewardafter;
    CheckForCompletedRewards();
}

void VisitTally::countHighestBet()
{
    auto& totals = TAV_GameVar::GEtMaxBet;
    // The first of equal maxima wins, so totals of 50, 50, 20 count for the front entry. Without
    // the test above zero, a round of no bets would count too.
    if (totals.front() > 0 && std::max_element(totals.begin(), totals.end()) == totals.begin())
        increment(GameRewards::RewardsTaskVariable.ScoreHighCount);
    totals.fill(0);
}

void VisitTally::CheckForCompletedRewards()
{
    const QList<int> completedTaskList = GameRewards::instance->CheckforRewardStatus();
    const auto task = std::find_if(completedTaskList.begin(), completedTaskList.end(),
                                   [this](int key) { return !ShownTaskList.contains(key); });
    // Leaves ShownTaskList alone in the first two rounds, so a task found then can still be
    // announced later. One task is announced per round: of two new ones, the second waits.
    if (showrewardafter < kFirstAnnouncingRound || task == completedTaskList.end())
        return;
    ShownTaskList << *task;
    GeneralFX::instance->PlayClip("rewards_popup_sound");
    GeneralFX::instance->ShowRewarCompletePop(GameRewards::instance->RewardsTask.value(*task));
}
