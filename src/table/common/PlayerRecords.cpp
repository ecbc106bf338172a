/*
 * Turns a settled round into changes of the player's global counters: each stake moves the level,
 * while the round's totals go to the daily tasks and, where the table keeps them, to statistics
 * and rewards. Level bonuses are not written to the balance here but handed to the caller's
 * callback. The running totals are added with saturation, so a huge amount stops at the limit
 * instead of wrapping round.
 */
#include "table/common/PlayerRecords.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "core/profile/TAV_GameVar.h"
#include "engine/Random.h"
#include "rewards/ladder/GameRewards.h"

#include <limits>

namespace {

void add(Chips& total, Chips amount)
{
    total = saturatingAdd(total, amount);
}

// Away from rooms, level 4 gives 4 * 3000 + 5000 = 17000. In a room at that level, a draw of 3
// gives 3 * 500 + 2000 = 3500.
Chips levelBonus(qint64 level, LevelPace pace)
{
    if (pace != LevelPace::Room)
        return saturatingAdd(saturatingMul(level, 3000), 5000);
    // Clamped before the cast, because a level beyond the int range would not survive the
    // narrowing.
    const auto bound = static_cast<int>(std::min<qint64>(level, std::numeric_limits<int>::max()));
    return Chips{Random::range(1, bound)} * 500 + 2000;
}

void announceLevel(qint64 level, Chips bonus, LevelPace pace)
{
    GeneralFX& fx = *GeneralFX::instance;
    const bool slow = pace == LevelPace::SlowOffline;
    if (slow) {
        const QString text =
            "Congratulations new level unlocked!\n you have recieved $" + QString::number(bonus);
        fx.ShowDialog(
            text, true, [] {}, [] {});
    } else {
        fx.ShowLvlUpPop(SharedExtensions::ToKMB(bonus));
    }
    const bool unlocksTable = slow ? level == 10 : TAV_GameVar::unlocksTable(level);
    if (unlocksTable)
        fx.ShowLvlUnlockpop();
    // The flag is also set without a new table, when the active task is 0.
    if (unlocksTable || LocalPlayer::_activetask1 == 0)
        LocalPlayer::_dailybetunlocktask4 = true;
}

} // namespace

void PlayerRecords::advanceLevel(const BetMap& stakes, const TableChips& chips, LevelPace pace,
                                 const std::function<void(Chips)>& credit)
{
    // The level is read afresh at each call, so several level-ups in one round each get the bonus
    // of their own level.
    const auto levelUp = [&] {
        const Chips bonus = levelBonus(LocalPlayer::level(), pace);
        credit(bonus);
        announceLevel(LocalPlayer::level(), bonus, pace);
    };
    const auto append =
        pace == LevelPace::SlowOffline ? LocalPlayer::AppendProgressOffline : LocalPlayer::AppendProgress;
    // The 1 makes a stake with chip index 0 count too: indices 0 and 2 advance by 1 and 3.
    for (const LineAmount& stake : stakes)
        append(chips.ChipIndex(stake.amount) + 1, levelUp);
}

void PlayerRecords::countStakes(Chips roundTotal, bool withStatistics)
{
    add(LocalPlayer::_dailybettask1, roundTotal);
    if (!withStatistics)
        return;
    GameRewards::playerStats.recordBet(roundTotal);
    add(GameRewards::RewardsTaskVariable.Bet, roundTotal);
    // This counts rounds, not chips: a total that reaches the limit exactly adds one.
    if (roundTotal >= TAV_GameVar::joinedUpperLimit)
        add(GameRewards::RewardsTaskVariable.MaxBetCount, 1);
}

void PlayerRecords::countWinnings(Chips roundTotal, bool withStatistics)
{
    add(LocalPlayer::_dailywintask1, roundTotal);
    if (!withStatistics)
        return;
    GameRewards::playerStats.recordWin(roundTotal);
    // Tournament sums grow only at tables that keep statistics, since the return above comes
    // first.
    if (TAV_GameVar::isBackfromTournment) {
        LocalPlayer::setTournmentWinAmount(saturatingAdd(LocalPlayer::TournmentWinAmount(), roundTotal));
        LocalPlayer::setTournmentStatBalance(saturatingAdd(LocalPlayer::TournmentStatBalance(), roundTotal));
    }
}
