#pragma once

#include "engine/Routine.h"
#include "table/common/HouseRules.h"
#include "table/common/Payee.h"

class BettingTable;

/// How a 2D table collects and pays: without a dealer, between the spots and the tray.
class FlatPayout {
public:
    FlatPayout(BettingTable& table, const FlatPayoutRules& rules) : table_(table), rules_(rules) {}

    /// Sends all the lost stakes on their way to the tray.
    void LostChipsAnimation(const Payee* payee);
    /// Brings each win to its spot and on to the seat. It takes its time even when nothing was won.
    Routine WonChipsAnimation(Payee* payee);

private:
    void StacktoPos(const Payee* payee);
    Routine PostoPlayer(Payee* payee);

    BettingTable& table_;
    FlatPayoutRules rules_;
};
