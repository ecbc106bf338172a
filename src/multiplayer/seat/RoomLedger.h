#pragma once

#include "multiplayer/seat/ServerBalance.h"
#include "table/rules/SeatLedger.h"

#include <QList>

#include <optional>

/// A seat's chips in a room, where the server also has a say. Its balances can arrive at any moment
/// of a round, so each is held, dropped or taken according to what it can have included.
class RoomLedger : public SeatLedger {
public:
    RoomLedger() = default;
    /// An occupant as the server seats them.
    explicit RoomLedger(ServerBalance balance) : SeatLedger(balance.chips()) {}

    /// From here until finishPayout the seat is being paid.
    Settlement decide(const RoundCards& cards) override;
    bool isBeingPaid() const { return beingPaid_; }
    /// Credits whatever is still unpaid. A round balance that came early then takes effect.
    void finishPayout();
    void startRound() override;

    /// The server's balance after a round. It includes the winnings, so it waits for the payout.
    void receiveRoundBalance(ServerBalance balance);
    /// A balance sent in passing. During a payout nobody can tell what it includes: it is dropped.
    void receiveBalanceUpdate(ServerBalance balance);
    /// The server's list of open stakes, which may go on naming those that the cards have decided.
    void receiveStakes(const BetMap& stakes);

    /// The server learns of a level-up bonus, or of chips paid from outside the room, only from the
    /// player's reports.
    void addBonus(Chips amount) override;
    void noteBalanceReported() { reportedBonuses_ = unconfirmedBonuses_.size(); }
    bool hasUnconfirmedBonus() const { return !unconfirmedBonuses_.isEmpty(); }

private:
    /// A balance from the server, and how many unconfirmed bonuses had been reported when it came.
    struct Arrival {
        Chips amount = 0;
        qsizetype reportedBonuses = 0;
    };

    void adopt(Arrival server);
    /// How many unconfirmed bonuses a figure includes, if it is our balance but for the rest of them.
    std::optional<qsizetype> bonusesIn(Chips figure) const;

    bool decided_ = false;
    bool beingPaid_ = false;
    std::optional<Arrival> held_;
    /// Oldest first, which is the order in which the server learns of them.
    QList<Chips> unconfirmedBonuses_;
    qsizetype reportedBonuses_ = 0;
};
