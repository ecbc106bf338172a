#pragma once

#include "table/common/ChipRack.h"
#include "table/common/HistoryPanel.h"
#include "table/common/HouseRules.h"
#include "table/common/TableFelt.h"
#include "table/rules/BetMap.h"

class TableSeat;

/// Judges the local player's taps on the spots and the rack. It never touches a balance: what it
/// accepts goes to the local seat, or by way of the server in a room.
class BettingTable : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(TableFelt, felt)
    CHILD(ChipRack, rack)
    CHILD(HistoryPanel, history)
    OBSERVABLE(bool, canPlaceBets)
    OBSERVABLE(QString, TableLimit)
    OBSERVABLE(bool, OtherPlayerRedBox)

public:
    BettingTable(Component* parent, const RackRules& rules);

    /// A tap on the spot of that name.
    Q_INVOKABLE void OnLineClicked(const QString& lineBtn);
    /// A tap on a chip, or on "clear", "clearall" or "rebet".
    Q_INVOKABLE void OnButtonClicked(const QString& btnName);
    Q_INVOKABLE void ButtonClickSound();
    /// Frames the screen in red for a second, in answer to a tap on another seat's spots.
    void flashRedBox();

    void SetValidChips(const TableChips& chips);
    const TableChips& chips() const { return rack.chips(); }
    /// Empties the felt for a new round. Seats start their round after this.
    void RestTable();
    void SetBetHistory(const BetMap& stakes) { betHistory = stakes; }

    bool keepsStatistics() const { return rules_.keepsStatistics; }
    void setLocalSeat(TableSeat* seat) { localSeat_ = seat; }
    /// Whether a loading screen hides the table.
    virtual bool isCovered() const { return false; }

    /// The local player's stakes as the table has accepted them, which the limit applies to.
    Chips TotalBets = 0;
    /// A clear-all has been asked for and not yet carried out.
    bool clearingall = false;
    /// The plates show stakes while this is set, and winnings after the lost chips have gone.
    bool ShowBetBox = true;
    /// The dealer has taken lost chips this round, from whichever seat.
    bool playerLost = false;

protected:
    void onStart() override;

    // By default the local seat does these at once.
    virtual void requestBet(BetLine line, Chips amount);
    virtual void requestClear(BetLine line);
    virtual void requestClearAll();
    /// Hears of every tap on a spot, before it is judged.
    virtual void onSpotTapped(BetLine /*line*/) {}

private:
    Routine showRedBox();
    void stakeChip(BetLine line, Chips chip);
    void bet(BetLine line, Chips amount);
    void enterUndoMode();
    void clearAll();
    void rebet();
    void rebetLine(BetLine line, Chips amount);
    void selectPreviousChip();

    bool passesLimit(Chips amount) const;
    bool CheckBetPlayeOrBanker(BetLine line) const;
    void remindOfLowBalance();

    RackRules rules_;
    TableSeat* localSeat_ = nullptr;
    BetMap betHistory;
    bool showlowcoinpop = true;
};
