#pragma once

#include "table/rules/Settlement.h"

/// One seat's chips. A chip is in exactly one place: the balance, an open stake, the carried bonus
/// stake or the unpaid winnings. Taps, messages and animations only move it from one to the next,
/// so no order of them can pay it twice.
class SeatLedger {
public:
    explicit SeatLedger(Chips balance = 0) : balance_(balance) {}
    SeatLedger(const SeatLedger&) = default;
    SeatLedger& operator=(const SeatLedger&) = default;
    virtual ~SeatLedger() = default;

    Chips balance() const { return balance_; }
    /// The stakes that no cards have decided yet, whether or not their chips have landed.
    const BetMap& openStakes() const { return open_; }
    /// Everything staked this round, decided or not.
    Chips totalBets() const { return saturatingAdd(open_.total(), decidedTotal_); }
    /// The winnings paid so far this round.
    Chips totalWins() const { return totalWins_; }
    /// The round's chips that are still on the table: open stakes, a carried bonus stake and the unpaid
    /// winnings. They are the occupant's if the round ends without being played out.
    Chips owed() const;

    /// False, and no change, unless the amount is above 0 and the balance covers it.
    bool stake(BetLine line, Chips amount);
    /// Returns an open stake to the balance, and says how much it was.
    Chips takeBack(BetLine line);

    /// Makes each open stake lost, carried or unpaid winnings.
    virtual Settlement decide(const RoundCards& cards);
    /// Credits a spot's winnings if they are still unpaid, and says how much that was.
    Chips pay(BetLine line);

    /// Forgets the last round, and puts a carried bonus stake back on its spot.
    virtual void startRound();

    /// Chips from outside the stakes: a level-up bonus, or a payment made elsewhere while the seat is held.
    virtual void addBonus(Chips amount);

protected:
    Chips balance_;
    BetMap open_;
    BetMap unpaid_;
    Chips carried_ = 0;

private:
    Chips decidedTotal_ = 0;
    Chips totalWins_ = 0;
};
