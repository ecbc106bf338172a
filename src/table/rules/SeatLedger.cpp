/*
 * Moves chips from the balance to open stakes, and from there through decide to unpaid winnings or
 * the carried bonus. Additions saturate, so a huge amount stops at the limit instead of wrapping.
 */
#include "table/rules/SeatLedger.h"

#include <utility>

bool SeatLedger::stake(BetLine line, Chips amount)
{
    if (amount <= 0 || amount > balance_)
        return false;
    balance_ -= amount;
    open_.add(line, amount);
    return true;
}

Chips SeatLedger::takeBack(BetLine line)
{
    const Chips amount = open_.take(line);
    balance_ = saturatingAdd(balance_, amount);
    return amount;
}

Chips SeatLedger::owed() const
{
    return saturatingAdd(saturatingAdd(open_.total(), carried_), unpaid_.total());
}

Settlement SeatLedger::decide(const RoundCards& cards)
{
    // Empties open_ in the same step, so no stake is decided twice.
    Settlement settlement = settle(cards, std::exchange(open_, {}));
    unpaid_ = settlement.winningBets;
    carried_ = saturatingAdd(carried_, settlement.pushBet);
    decidedTotal_ = saturatingAdd(decidedTotal_, settlement.stakes.total());
    return settlement;
}

Chips SeatLedger::pay(BetLine line)
{
    // take leaves nothing behind, so a repeated call for the spot pays 0.
    const Chips amount = unpaid_.take(line);
    balance_ = saturatingAdd(balance_, amount);
    totalWins_ = saturatingAdd(totalWins_, amount);
    return amount;
}

void SeatLedger::startRound()
{
    // A carried bonus counts towards the new round's bets without being charged to the balance
    // again.
    open_ = {{BetLine::Bonus, std::exchange(carried_, 0)}};
    decidedTotal_ = totalWins_ = 0;
}

void SeatLedger::addBonus(Chips amount)
{
    balance_ = saturatingAdd(balance_, amount);
}
