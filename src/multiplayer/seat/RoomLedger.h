#pragma once

#include "table/rules/SeatLedger.h"

#include <optional>

/// A seat's chips in a room, where the server also has a say. Its balances can arrive at any moment
/// of a round, so each is held, dropped or taken according to what it can have included.
class RoomLedger : public SeatLedger {
public:
    using SeatLedger::SeatLedger;

    /// What the occupant is due if the room is lost now.
    Chips owed() const;

    /// From here until finishPayout the seat is being paid.
    Settlement decide(const RoundCards& cards) override;
    bool isBeingPaid() const { return beingPaid_; }
    /// Credits whatever is still unpaid. A round balance that came early then takes effect.
    void finishPayout();
    void startRound() override;

    /// The server's balance after a round. It includes the winnings, so it waits for the payout.
    void receiveRoundBalance(Chips balance);
    /// A balance sent in passing. During a payout nobody can tell what it includes: it is dropped.
    void receiveBalanceUpdate(Chips balance);
    /// The server's list of open stakes, which may go on naming those that the cards have decided.
    void receiveStakes(const BetMap& stakes);

    /// The server learns of a level-up bonus only from the player's reports.
    void addBonus(Chips amount) override;
    void noteBalanceReported() { bonusReported_ = true; }
    bool hasUnconfirmedBonus() const { return unconfirmedBonus_ > 0; }

private:
    /// A balance from the server, and whether a report of the bonus had left before it came.
    struct ServerBalance {
        Chips amount = 0;
        bool afterReport = false;
    };

    void adopt(ServerBalance server);

    bool decided_ = false;
    bool beingPaid_ = false;
    std::optional<ServerBalance> held_;
    Chips unconfirmedBonus_ = 0;
    bool bonusReported_ = false;
};
