/*
 * Chooses the daily tasks, measures them against the day's counters and prices them. A key is an
 * index into one catalogue: Tasktoset yields it for a slot, Dailytask looks it up, and
 * TaskRewardValue draws its reward. Three slots draw at random from their own ranges, while the
 * climbing slot moves through its range in order. Nothing is remembered here, so the caller must
 * keep the drawn key and reward, as another call may give others.
 */
#include "rewards/tasks/DailyTaskRules.h"

#include "engine/Random.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

using enum DailyTask::Goal;

// The position is the key, so inserting or moving an entry upsets the ranges below and changes
// what a kept key means.
constexpr std::array<DailyTask, 18> kCatalogue{{
    {"Reach new level", LevelUp},
    {"Unlock new room", LevelUp},
    {"Send 5 Gifts to friend", SendGifts, 5},
    {"Ask for 5 gifts \nfrom friends", AskGifts, 5},
    {"Win Dont pass bet", WinRound},
    {"Win Lay on table", WinSpot},
    {"Win Buy on table", WinSpot},
    {"Win any craps on table", WinSpot},
    {"Win any HardWay bet \non table", WinSpot},
    {"Bet 100K chips on table", Bet, 100'000, 1'000},
    {"Win 100K Chips on table", Win, 100'000, 2'000},
    {"Win 500K chips on table", Win, 500'000, 10'000},
    {"Win 1M chips on table.", Win, 1'000'000, 20'000},
    {"Bet 1M chips on table", Bet, 1'000'000, 10'000},
    {"Bet 5M chips on table", Bet, 5'000'000, 50'000},
    {"Bet 10M chips on table", Bet, 10'000'000, 100'000},
    {"Win 2M chips on table", Win, 2'000'000, 40'000},
    {"Win 4M chips on table", Win, 4'000'000, 80'000},
}};

struct KeyRange {
    int first;
    int last;
};
constexpr std::array<KeyRange, kDailySlotCount> kKeysOfSlot{{{0, 1}, {2, 3}, {5, 8}, {9, 17}}};
constexpr int kReachNewLevel = 0;

int drawBetween(int first, int last)
{
    return Random::range(first, last + 1);
}

int climb(int key, bool& completed)
{
    const auto [first, last] = kKeysOfSlot[kClimbingSlot];
    if (key < first || key > last)
        return first;
    // Reads and clears the flag at once, so one completion moves the key one step: 12 becomes 13,
    // and 17 wraps to 9.
    if (!std::exchange(completed, false))
        return key;
    return key == last ? first : key + 1;
}

Chips newLevelReward(qint64 level)
{
    // The low clamp leaves at least one step to draw, and taking 1 off after the high clamp leaves
    // room for the last + 1 in drawBetween. Level 10 draws 1 to 9, for 5,200 to 6,800 chips.
    const auto lastStep = std::clamp<qint64>(level, 2, std::numeric_limits<int>::max()) - 1;
    return 5'000 + Chips{200} * drawBetween(1, static_cast<int>(lastStep));
}

} // namespace

qint64 DailyTask::progress(const DailyCounters& today) const
{
    switch (goal) {
    // Yes-or-no goals count as 0 or 1, against the default target of 1.
    case LevelUp: return int{today.levelledUp};
    case SendGifts: return today.giftsSent;
    case AskGifts: return today.giftsAsked;
    case WinRound: return int{today.wonRound};
    case WinSpot: return int{today.wonSpot};
    case Bet: return today.bet;
    case Win: return today.won;
    }
    Q_UNREACHABLE();
}

const DailyTask* Dailytask(int key)
{
    return key >= 0 && key < std::ssize(kCatalogue) ? &kCatalogue[key] : nullptr;
}

int Tasktoset(int slot, int& climbKey, bool& climbCompleted)
{
    if (slot == kClimbingSlot)
        return climbKey = climb(climbKey, climbCompleted);
    return drawBetween(kKeysOfSlot[slot].first, kKeysOfSlot[slot].last);
}

Chips TaskRewardValue(int key, qint64 level)
{
    // This key shares its goal with key 1, so it has to be caught before the switch.
    if (key == kReachNewLevel)
        return newLevelReward(level);
    switch (kCatalogue[key].goal) {
    // At level 10 this is 5,000 plus 3,000 to 9,000 chips.
    case LevelUp: return saturatingAdd(saturatingMul(500, level), Chips{1'000} * drawBetween(3, 9));
    case SendGifts:
    case AskGifts: return saturatingAdd(saturatingMul(1'000, level), Chips{500} * drawBetween(1, 5));
    case WinRound:
    case WinSpot: return saturatingMul(3'000, level);
    case Bet:
    case Win: return kCatalogue[key].fixedReward;
    }
    Q_UNREACHABLE();
}

QString drawTaskReminder()
{
    static constexpr std::array kTexts{"You have some task pending today", "You have some task to complete",
                                       "Complete task to claim your reward",
                                       "checkout the DailyTask for today"};
    return kTexts[Random::range(0, static_cast<int>(kTexts.size()))];
}
