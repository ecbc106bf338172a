#pragma once

#include "core/profile/LocalPlayer.h"
#include "table/common/Payee.h"
#include "table/common/SeatLabels.h"
#include "table/rules/ChipPlace.h"
#include "table/rules/SeatLedger.h"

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

    // A result, in order. The first step decides the stakes and shows nothing, so it can run as soon
    // as the cards are known. A payout then collects and credits, and the winnings are counted.
    void CalculateResultForCards(const RoundCards& cards);
    void UpdateLevelProgress();
    void announceResult();
    void credit(BetLine line) override;
    /// Counts the round's winnings in the records, once a round however often it is asked.
    void countWinnings();
    /// The player is leaving: the winnings that the cards have decided are paid and counted now, and
    /// the profile is saved, so none is lost with the payout that would have shown them. The stakes that
    /// no cards have decided are forfeited.
    void payBeforeLeaving();

    /// Chips paid from outside the table, such as a refund, join the local seat's balance.
    bool receive(Chips amount) override;
    /// The game may end at any moment without a way out of the table: the cards' winnings are the
    /// player's, and the stakes that no cards have decided go back, until the player leaves.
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
    void onQuit() override;

    /// Writes the local seat's balance to the profile.
    virtual void publishBalance();
    /// Whether this round's stakes and winnings reach the local player's records.
    virtual bool keepsRecords() const { return isLocalPlayer(); }
    /// Replaces this seat's piles by one chip for each open stake.
    void redrawStakes();
    /// Pays and counts the winnings that the cards have decided, without waiting for the payout.
    void payDecided();
    /// Whether the player has left the table by a way out that forfeits the open stakes.
    bool hasLeft() const { return hasLeft_; }

    BettingTable& table_;

private:
    void countStake(Chips change);
    void lightSpots();
    /// Pays and counts the winnings that the cards have decided, and saves.
    void endVisit(bool forfeitsOpenStakes);

    SeatNumber index_;
    SeatRules rules_;
    RoundCards cards_;
    Settlement settlement_;
    bool winningsCounted_ = false;
    bool hasLeft_ = false;
};
