#pragma once

#include "table/rules/Settlement.h"

/// Someone whose lost chips are collected and whose winnings are paid: a seat, or the offline bot.
class Payee {
public:
    /// Whose spots the stakes lie on.
    virtual SeatNumber spotSeat() const = 0;
    /// Whose place the winnings go to.
    virtual SeatNumber homeSeat() const = 0;
    virtual const Settlement& settlement() const = 0;
    /// Whether the local player hears the winnings arrive.
    virtual bool isAudible() const = 0;
    /// The winnings of this spot have arrived.
    virtual void credit(BetLine line) = 0;

protected:
    ~Payee() = default;
};
