#pragma once

#include "engine/Routine.h"
#include "table/common/HouseRules.h"
#include "table/common/Payee.h"

class BettingTable;

/// How the dealer of a 3D table collects and pays, one spot after another. Each routine ends at
/// once when the payee has no such chips.
class DealerPayout {
public:
    DealerPayout(BettingTable& table, const DealerPayoutRules& rules) : table_(table), rules_(rules) {}

    /// Flies the lost stakes to the dealer.
    Routine LostChipsAnimation(const Payee* payee);
    /// The dealer takes them away.
    Routine LosinDealerPickAnimation(const Payee* payee);
    /// Carries each win to its spot and on to the seat, where it is credited.
    Routine WonChipsAnimation(Payee* payee);

private:
    Routine StacktoPos(const Payee* payee);
    Routine PostoPlayer(Payee* payee);
    Routine carryHome(const Payee* payee, LineAmount win);

    BettingTable& table_;
    DealerPayoutRules rules_;
};
