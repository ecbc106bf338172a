#pragma once

#include "core/profile/LocalPlayer.h"
#include "table/common/Payee.h"
#include "table/common/SeatLabels.h"
#include "table/rules/ChipPlace.h"
#include "table/rules/SeatLedger.h"
#include "table/rules/VisitAccount.h"

class BettingTable;

/// A seat at any of the four tables. Each operation books the chips in the ledger at once, and then
/// shows what happened; the local seat also keeps the profile and the table's total in step, and takes the
/// chips paid to the player from elsewhere while the table is open.
class TableSeat : public Component, public Payee, public ChipsHolder {
    Q_OBJECT
    QML_VIEW_STATE
    Q_PROPERTY(int index READ spotSeat CONSTANT)

    CHILD(SeatLabels, labels)

public:
    TableSeat(Component* parent, BettingTable& table, SeatNumber index, const SeatRules& rules);
    ~TableSeat() override;

    virtual SeatLedger& ledger() = 0;
    bool isLocalPlayer() const { return index_ == kLocalSeat; }

    /// Ignored unless the amount is above 0 and the balance covers it.
    void ON_BACCARAT_BET(Chips amount, BetLine line);
    void ON_BACCARAT_CLEAR(BetLine line);
    void ON_BACCARAT_CLEAR_ALL();
    /// Runs after the table's reset, and puts a carried bonus stake back on its spot.
    void ON_ROUND_STARTED();

    // A result, in order. The first step decides the stakes, counts them and their winnings in the
    // records and shows nothing, so it can run as soon as the cards are known. A payout then collects
    // and credits.
    void CalculateResultForCards(const RoundCards& cards);
    void UpdateLevelProgress();
    void announceResult();
    void credit(BetLine line) override;
    /// The player is leaving: the winnings that the cards have decided are paid now, and the profile is
    /// saved, so none is lost with the payout that would have shown them. The stakes that no cards have
    /// decided are forfeited.
    void payBeforeLeaving();

    /// Chips paid from outside the table, such as a refund, join the balance while the seat keeps the
    /// profile. In a room the server learns of them as of a level-up bonus, from the player's next report.
    bool receive(Chips amount) override;
    /// What the visit leaves if the game ends now, without a way out of the table.
    Chips balanceToStore() override;

    SeatNumber spotSeat() const override { return index_; }
    SeatNumber homeSeat() const override { return index_; }
    const Settlement& settlement() const override { return settlement_; }
    /// The cards of the round that the seat settled last.
    const RoundCards& cards() const { return cards_; }
    bool isAudible() const override;

    Occupant occupant;

protected:
    void onFrame(double dt) override;
    void onPause() override { publishBalance(); }

    /// Writes the seat's balance to the profile while it keeps it.
    void publishBalance();
    /// Replaces this seat's piles by one chip for each open stake.
    void redrawStakes();
    /// Credits every winning spot that is still unpaid.
    void creditWinnings();
    /// Pays the winnings that the cards have decided without waiting for the payout, where the seat
    /// keeps the profile.
    void payDecided();
    /// The visit parts as told, once the winnings that the cards have decided are paid: they are the
    /// player's whatever happens next.
    void part(VisitAccount::Parting how);

    BettingTable& table_;
    /// Seated at once at an offline table, and when the server seats the player in a room.
    VisitAccount visit_;

private:
    void countStake(Chips change);
    void lightSpots();

    SeatNumber index_;
    SeatRules rules_;
    RoundCards cards_;
    Settlement settlement_;
};
