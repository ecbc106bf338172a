/*
 * Keeps the stakes in a short list that is searched by spot. Entries come in through add alone,
 * which merges repeats, so a spot has at most one.
 */
#include "table/rules/BetMap.h"

#include <algorithm>

BetMap::BetMap(std::initializer_list<LineAmount> stakes)
{
    // Going through add means that {Bonus, 0} gives an empty map, which SeatLedger::startRound
    // relies on.
    for (const auto& [line, amount] : stakes)
        add(line, amount);
}

void BetMap::add(BetLine line, Chips amount)
{
    if (amount <= 0)
        return;
    const auto stake = std::ranges::find(stakes_, line, &LineAmount::line);
    if (stake == stakes_.end())
        stakes_.push_back({line, amount});
    else
        stake->amount = saturatingAdd(stake->amount, amount);
}

Chips BetMap::take(BetLine line)
{
    const Chips amount = stakeOn(line);
    // For a spot without a stake the amount is 0, which no entry holds, so nothing is erased.
    std::erase(stakes_, LineAmount{line, amount});
    return amount;
}

Chips BetMap::stakeOn(BetLine line) const
{
    const auto stake = std::ranges::find(stakes_, line, &LineAmount::line);
    return stake == stakes_.end() ? 0 : stake->amount;
}

Chips BetMap::total() const
{
    Chips sum = 0;
    for (const LineAmount& stake : stakes_)
        sum = saturatingAdd(sum, stake.amount);
    return sum;
}
