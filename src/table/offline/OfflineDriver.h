#pragma once

#include "table/common/BettingTable.h"
#include "table/common/TableSeat.h"

/// What the drivers of both offline tables do alike: count the visit, open and close the betting,
/// and ask before leaving. There is no clock, so a round waits until the player deals.
class OfflineDriver : public Component {
    Q_OBJECT
    QML_VIEW_STATE

public:
    OfflineDriver(Component* parent, BettingTable& table, TableSeat& seat);

    /// A tap on the deal button.
    Q_INVOKABLE virtual void ON_DICE_ROLL() = 0;
    /// Asks whether to leave. Leaving forfeits the stakes on the table.
    Q_INVOKABLE void goBack();

protected:
    void onStart() override;
    bool onBack() override;

    /// Clears the table for the next round, and opens it.
    void reopenBetting();
    void announceClosing();
    /// What this table does first when the player agrees to leave.
    virtual void onLeaving() = 0;

    BettingTable& table_;

private:
    void openBetting();
    void leave();

    TableSeat& seat_;
};
