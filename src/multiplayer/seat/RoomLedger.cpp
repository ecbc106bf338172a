#include "multiplayer/seat/RoomLedger.h"

#include <algorithm>
#include <utility>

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

void RoomLedger::receiveRoundBalance(ServerBalance balance)
{
    const Arrival server{balance.chips(), reportedBonuses_};
    if (beingPaid_)
        held_ = server;
    else
        adopt(server);
}

void RoomLedger::receiveBalanceUpdate(ServerBalance balance)
{
    // A server that books winnings only with the round balance is behind us until then.
    const bool lacksWinnings =
        totalWins() > 0 && bonusesIn(saturatingAdd(balance.chips(), totalWins())).has_value();
    if (!beingPaid_ && !lacksWinnings)
        adopt({balance.chips(), reportedBonuses_});
}

void RoomLedger::receiveStakes(const BetMap& stakes)
{
    if (!decided_)
        open_ = stakes;
}

void RoomLedger::addBonus(Chips amount)
{
    SeatLedger::addBonus(amount);
    unconfirmedBonuses_ << amount;
}

void RoomLedger::adopt(Arrival server)
{
    // The protocol never says whether a report was accepted, but a figure that agrees with ours does.
    // Any other figure is taken to include what had been reported.
    const qsizetype confirmed = bonusesIn(server.amount).value_or(server.reportedBonuses);
    unconfirmedBonuses_.remove(0, confirmed);
    reportedBonuses_ = std::max<qsizetype>(reportedBonuses_ - confirmed, 0);
    balance_ = server.amount;
    for (const Chips bonus : std::as_const(unconfirmedBonuses_))
        balance_ = saturatingAdd(balance_, bonus);
}

std::optional<qsizetype> RoomLedger::bonusesIn(Chips figure) const
{
    qsizetype count = unconfirmedBonuses_.size();
    while (figure != balance_ && count > 0)
        figure = saturatingAdd(figure, unconfirmedBonuses_[--count]);
    return figure == balance_ ? std::optional(count) : std::nullopt;
}
