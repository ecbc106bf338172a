/*
 * Works out the target, reward, status and progress of each reward task from the player's
 * counters. For a task with thresholds, rebuild checks the current target, keeps it while its
 * reward is Complete but not collected, and otherwise lets retarget choose the number to show,
 * whose place in the threshold list sets the amount. The records are changed in place, so check
 * and rebuild have effects beyond their results. Whoever pays a reward must set its status to
 * Collected before the next rebuild, or the task stays on the same target.
 */
#include "rewards/ladder/RewardLadder.h"

#include "core/profile/SharedExtensions.h"
#include "platform/Log.h"

#include <QList>

#include <algorithm>
#include <array>

namespace {

using enum RewardStatus::Status;

constexpr qint64 kNoTarget = RewardPreviousTask::kNoTarget;
constexpr qint64 kTournamentTiers = 3;

struct TaskRules {
    const char* text; ///< %1 stands for the number shown.
    Chips base;
    QList<qint64> thresholds = {};
    qint64 percent = 0;
    // When set, growth starts with the rung at index 1. Otherwise it starts at index 2, as index 0
    // is then only a floor below the first real target.
    bool growsFromFirstRung = false;
    // Shown by retargetAboveStatistic when the statistic is below the first threshold or has no
    // threshold above it; it is not stored as the target.
    qint64 shownWithoutRung = 0;
};

// Rows are found by the task's number, so their order must follow the Task enum.
const TaskRules& rulesOf(RewardLadder::Task task)
{
    static const std::array<TaskRules, RewardLadder::kTaskCount> rules{{
        {.text = "Reach level %1",
         .base = 10'000,
         .thresholds = {1, 5, 10, 20, 30, 40, 50, 75, 100, 150, 200, 250, 300, 400, 500, 1000},
         .percent = 100,
         .shownWithoutRung = 1},
        {.text = "Play for %1 rounds",
         .base = 5'000,
         .thresholds = {0, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10'000, 15'000, 20'000},
         .percent = 20,
         .shownWithoutRung = 25},
        {.text = "Bet %1 on table(Tournament and Multiplayer only).",
         .base = 50'000,
         .thresholds = {0, 1'000'000, 10'000'000, 50'000'000, 100'000'000, 200'000'000, 500'000'000,
                        1'000'000'000, 10'000'000'000, 100'000'000'000, 500'000'000'000},
         .percent = 20,
         .shownWithoutRung = 1'000'000},
        {.text = "Unlock %1 rooms.", .base = 100'000, .thresholds = {0, 5, 10, 24}, .percent = 20},
        {.text = "Get highest score on table in %1 rounds.",
         .base = 10'000,
         .thresholds = {0, 50, 100, 500, 1000, 2000, 5000},
         .percent = 30},
        {.text = "Rank %1 on  weekly leaderboard.",
         .base = 20'000,
         .thresholds = {500, 250, 100, 50, 25, 10, 5, 3, 2, 1, 0},
         .percent = 50,
         .growsFromFirstRung = true},
        {.text = "Max bet for %1 rounds.",
         .base = 20'000,
         .thresholds = {0, 10, 20, 40, 70, 100, 200, 500, 1000, 2000, 5000},
         .percent = 50,
         .shownWithoutRung = 10},
        {.text = "Send/Ask for %1 gifts.",
         .base = 20'000,
         .thresholds = {5, 10, 20, 50, 100, 500},
         .percent = 50,
         .growsFromFirstRung = true},
        {.text = "Play for %1 rounds on single table in a row.",
         .base = 10'000,
         .thresholds = {kNoTarget, 10, 30, 60, 100, 200, 500},
         .percent = 100,
         .growsFromFirstRung = true},
        {.text = "Play on all tournament tables.", .base = 50'000},
        {.text = "Create private room and play.", .base = 100'000},
    }};
    return rules[task];
}

std::optional<qint64> thresholdAbove(RewardLadder::Task task, qint64 value)
{
    const QList<qint64>& thresholds = rulesOf(task).thresholds;
    // Strictly above: 25 rounds give 50, not 25. The search needs ascending thresholds, so
    // WeeklyRank, whose list descends, has its own in retargetRank.
    const auto found = std::ranges::upper_bound(thresholds, value);
    return found == thresholds.end() ? std::nullopt : std::optional(*found);
}

qint64 thresholdAboveOrLast(RewardLadder::Task task, qint64 value)
{
    return thresholdAbove(task, value).value_or(rulesOf(task).thresholds.last());
}

QString numberText(RewardLadder::Task task, qint64 number)
{
    return task == RewardLadder::BetChips ? SharedExtensions::ToKMB(number) : QString::number(number);
}

} // namespace

RewardLadder::RewardLadder(RewardData& counters, RewardStatus& statuses, RewardPreviousTask& targets,
                           Standing standing)
    : counters_(counters), statuses_(statuses), targets_(targets), standing_(standing)
{
}

RewardLadder::Rung RewardLadder::rebuild(Task task)
{
    const TaskRules& rules = rulesOf(task);
    // AllTournaments and PrivateRoom have no rungs: the amount is fixed, and a Collected status is
    // not reset here.
    if (rules.thresholds.isEmpty())
        return {rules.text, rules.base};

    // Checking first keeps a target that was passed since the last check from being stepped over.
    const bool hasTarget = target(task) != kNoTarget;
    if (hasTarget)
        check(task);
    // A target of 25 rounds with 60 played stays at 25 until its reward is collected; then the
    // next target is 100, and 50 is skipped.
    const qint64 shown = hasTarget && statuses_[task] == Complete ? target(task) : retarget(task);

    // A number missing from the list gives -1, for which the base amount is paid.
    const int rung = static_cast<int>(rules.thresholds.indexOf(shown));
    return {QString(rules.text).arg(numberText(task, shown)),
            GetIncrementValue(rules.base, rules.percent, rung, rules.growsFromFirstRung)};
}

bool RewardLadder::check(Task task)
{
    // A task already Complete passes again while its target is met; a Collected one has to be
    // reopened by retarget first.
    if (statuses_[task] == Collected || !isReached(task))
        return false;
    statuses_[task] = Complete;
    return true;
}

std::optional<RewardLadder::Progress> RewardLadder::progress(Task task) const
{
    if (task == WeeklyRank || task == PrivateRoom)
        return std::nullopt;
    const qint64 done = statistic(task);
    const qint64 wanted = target(task);
    // A target of 0 gives a full bar and avoids a division by zero. Only the bar is clamped: 60 of
    // 25 fills it, while the text still reads 60/25.
    const double share = wanted > 0 ? static_cast<double>(done) / static_cast<double>(wanted) : 1.0;
    return Progress{numberText(task, done) + '/' + numberText(task, wanted), std::clamp(share, 0.0, 1.0)};
}

Chips RewardLadder::GetIncrementValue(Chips basevalue, qint64 percentincrement, int rewardcount,
                                      bool dontdecrease)
{
    Chips value = basevalue;
    // Each step takes its percentage of the value grown so far. A base of 5'000 at 20 percent
    // gives 5'000 at rung 1, 6'000 at rung 2 and 7'200 at rung 3; with dontdecrease, rung 1 is
    // already raised.
    for (int steps = dontdecrease ? rewardcount : rewardcount - 1; steps > 0; --steps) {
        const Chips increment = saturatingMul(value, percentincrement) / 100;
        platformLog("Value increment" + QString::number(increment));
        value = saturatingAdd(value, increment);
    }
    return value;
}

qint64 RewardLadder::statistic(Task task) const
{
    switch (task) {
    case ReachLevel: return standing_.level;
    case PlayRounds: return counters_.RoundCount;
    case BetChips: return counters_.Bet;
    case UnlockRooms: return standing_.roomsUnlocked;
    case HighestBettor: return counters_.ScoreHighCount;
    case WeeklyRank: return counters_.rank;
    case MaxBets: return counters_.MaxBetCount;
    case SendGifts: return counters_.GiftCount;
    case RoundsInARow: return counters_.RoundRowcount;
    case AllTournaments: return int{counters_.Tab1} + int{counters_.Tab2} + int{counters_.Tab3};
    case PrivateRoom: return int{counters_.Privateroom};
    }
    Q_UNREACHABLE();
}

qint64 RewardLadder::target(Task task) const
{
    switch (task) {
    case ReachLevel: return targets_.LevelToset;
    case PlayRounds: return targets_.playGamesnum;
    case BetChips: return targets_.Betamount;
    case UnlockRooms: return targets_.unlockcount;
    case HighestBettor: return targets_.scorehigh;
    case WeeklyRank: return targets_.ranktoset;
    case MaxBets: return targets_.maxbetround;
    case SendGifts: return targets_.giftcount;
    case RoundsInARow: return targets_.playfrorounds;
    case AllTournaments: return kTournamentTiers;
    case PrivateRoom: return 1;
    }
    Q_UNREACHABLE();
}

bool RewardLadder::isReached(Task task) const
{
    // A lower rank is better, so rank 40 meets a target of 50; a rank of 0 never counts.
    if (task == WeeklyRank)
        return counters_.rank != 0 && counters_.rank <= targets_.ranktoset;
    return statistic(task) >= target(task);
}

// Runs only after rebuild has ruled out a Complete reward on a set target, because the branches
// may set NotComplete and would wipe it.
qint64 RewardLadder::retarget(Task task)
{
    switch (task) {
    case ReachLevel: return retargetAboveStatistic(task, targets_.LevelToset);
    case PlayRounds: return retargetAboveStatistic(task, targets_.playGamesnum);
    case BetChips: return retargetAboveStatistic(task, targets_.Betamount);
    case HighestBettor: return retargetAboveStatistic(task, targets_.scorehigh);
    case MaxBets: return retargetAboveStatistic(task, targets_.maxbetround);
    case UnlockRooms: return retargetRooms();
    case WeeklyRank: return retargetRank();
    case SendGifts: return retargetGifts();
    case RoundsInARow: return retargetRoundsInARow();
    case AllTournaments:
    case PrivateRoom: return target(task);
    }
    Q_UNREACHABLE();
}

qint64 RewardLadder::retargetAboveStatistic(Task task, qint64& target)
{
    const std::optional<qint64> next = thresholdAbove(task, statistic(task));
    // At 20'000 rounds there is no next rung: 25 is shown, but target and status stay as they are,
    // so a Collected task is not paid again.
    if (!next || statistic(task) < rulesOf(task).thresholds.first())
        return rulesOf(task).shownWithoutRung;
    statuses_[task] = NotComplete;
    return target = *next;
}

qint64 RewardLadder::retargetRooms()
{
    // This task pays once: its target moves on, but it stays collected.
    if (statuses_[UnlockRooms] != Collected)
        statuses_[UnlockRooms] = NotComplete;
    return targets_.unlockcount = thresholdAboveOrLast(UnlockRooms, standing_.roomsUnlocked);
}

qint64 RewardLadder::retargetRank()
{
    const QList<qint64>& ranks = rulesOf(WeeklyRank).thresholds;
    RewardStatus::Status& status = statuses_[WeeklyRank];
    qint32& wanted = targets_.ranktoset;

    if (wanted == kNoTarget) {
        wanted = static_cast<qint32>(ranks.first());
    } else if (status == Collected && wanted != 0) {
        // In the descending list this finds the first rank below the current target, so 50 leads
        // to 25. The player's own rank plays no part, so even rank 3 is paid rung by rung from 500
        // on.
        const auto better = std::ranges::upper_bound(ranks, wanted, std::greater{});
        wanted = static_cast<qint32>(better == ranks.end() ? ranks.first() : *better);
    }

    // Nothing beats first place, so the ladder ends there.
    if (wanted == 0) {
        // Collecting at target 1 leads here: the step goes to 0, the target returns to 1 and the
        // status stays Collected, on each later rebuild too.
        status = status == Collected ? Collected : Complete;
        return wanted = 1;
    }
    status = NotComplete;
    return wanted;
}

qint64 RewardLadder::retargetGifts()
{
    const bool topRungPaid =
        statuses_[SendGifts] == Collected && targets_.giftcount == rulesOf(SendGifts).thresholds.last();
    // Without this test the fallback to the last threshold would reopen the 500 rung after it was
    // paid, and it could be collected again and again.
    if (!topRungPaid) {
        targets_.giftcount = thresholdAboveOrLast(SendGifts, counters_.GiftCount);
        statuses_[SendGifts] = NotComplete;
    }
    return targets_.giftcount;
}

qint64 RewardLadder::retargetRoundsInARow()
{
    // While a target is open, neither it nor the count is touched, so a rebuild does not break a
    // run.
    if (statuses_[RoundsInARow] == Collected || targets_.playfrorounds == kNoTarget) {
        // After the top rung comes a target of 0, which any run meets, and then the first rung again.
        targets_.playfrorounds = thresholdAbove(RoundsInARow, targets_.playfrorounds).value_or(0);
        statuses_[RoundsInARow] = NotComplete;
        // Each rung needs a run of its own: 35 rounds that met 30 do not count towards 60.
        counters_.RoundRowcount = 0;
    }
    return targets_.playfrorounds;
}
