#include "multiplayer/seat/RoomLedger.h"

#include <utility>

Chips RoomLedger::owed() const
{
    return saturatingAdd(saturatingAdd(open_.total(), carried_), unpaid_.total());
}

Settlement RoomLedger::decide(const RoundCards& cards)
{
    finishPayout();
    decided_ = beingPaid_ = true;
    return SeatLedger::decide(cards);
}

void RoomLedger::finishPayout()
{
    for (const BetLine line : kBetLines)
        pay(line);
    beingPaid_ = false;
    if (const auto held = std::exchange(held_, {}))
        adopt(*held);
}

void RoomLedger::startRound()
{
    finishPayout();
    decided_ = false;
    SeatLedger::startRound();
}

void RoomLedger::receiveRoundBalance(Chips balance)
{
    const ServerBalance server{balance, bonusReported_};
    if (beingPaid_)
        held_ = server;
    else
        adopt(server);
}

void RoomLedger::receiveBalanceUpdate(Chips balance)
{
    // A server that books winnings only with the round balance is behind us until then.
    const Chips beforePayout = saturatingSub(balance_, saturatingAdd(totalWins(), unconfirmedBonus_));
    if (!beingPaid_ && balance != beforePayout)
        adopt({balance, bonusReported_});
}

void RoomLedger::receiveStakes(const BetMap& stakes)
{
    if (!decided_)
        open_ = stakes;
}

void RoomLedger::addBonus(Chips amount)
{
    SeatLedger::addBonus(amount);
    unconfirmedBonus_ = saturatingAdd(unconfirmedBonus_, amount);
    bonusReported_ = false;
    if (held_)
        held_->afterReport = false;
}

void RoomLedger::adopt(ServerBalance server)
{
    // The protocol never says whether a report was accepted, but the figure does: it is ours with
    // the bonus or ours without it. Any other figure is taken as complete once a report has left.
    const bool lacksBonus = server.amount == saturatingSub(balance_, unconfirmedBonus_);
    if (server.amount == balance_ || (server.afterReport && !lacksBonus))
        unconfirmedBonus_ = 0;
    balance_ = saturatingAdd(server.amount, unconfirmedBonus_);
}
