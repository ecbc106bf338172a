#pragma once

#include "table/common/TableSeat.h"

/// The one seat of an offline table, which the local player takes with the profile's balance.
class OfflineSeat : public TableSeat {
    Q_OBJECT
    QML_VIEW_STATE

public:
    OfflineSeat(Component* parent, BettingTable& table, const SeatRules& rules);

    SeatLedger& ledger() override { return ledger_; }

private:
    SeatLedger ledger_;
};
