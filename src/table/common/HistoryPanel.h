#pragma once

#include "engine/Component.h"
#include "table/rules/Settlement.h"

/// One round in the history. A circle is "win", "lose" or "tie".
struct HistoryBox {
    Q_GADGET
    FIELD(int, playerTotal)
    FIELD(int, bankerTotal)
    FIELD(QString, playerCircle)
    FIELD(QString, bankerCircle)
    FIELD(bool, playerPair)
    FIELD(bool, bankerPair)
    /// Marked on the winner's side.
    FIELD(bool, bonus)
    FIELD(bool, quick)
};

/// What has happened during this visit of a table: every result, the latest ones as a strip, and
/// the chips staked and won. The strip is always in view; the rest while the panel is shown.
class HistoryPanel : public Component {
    Q_OBJECT
    QML_VIEW_STATE
    Q_PROPERTY(int stripLength READ stripLength CONSTANT)

    /// Oldest first.
    ROWS(HistoryBox, boxes)
    /// Newest first.
    ROWS(HistoryBox, strip)
    OBSERVABLE(QString, latestPlayerTotal)
    OBSERVABLE(QString, latestBankerTotal)
    OBSERVABLE(QString, TotalSessionBetstext)
    OBSERVABLE(QString, TotalSessionWinstext)

public:
    explicit HistoryPanel(Component* parent);

    static int stripLength() { return 8; }

    void ShowHistory(const Settlement& round);

    /// A stake that is taken back counts as a negative one.
    void countStake(Chips amount);
    void countWin(Chips amount);

    Q_INVOKABLE void Display();
    Q_INVOKABLE void Close();

private:
    void advanceStrip(HistoryBox box);
    void updateTotalWinBetText();

    Chips TotalSessionBets = 0;
    Chips TotalSessionWins = 0;
};
