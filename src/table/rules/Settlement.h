#pragma once

#include "table/rules/BetMap.h"
#include "table/rules/Cards.h"

/// What a round makes of one seat's stakes. Each stake is won, lost or carried.
struct Settlement {
    RoundResult result;
    BetMap stakes;
    /// What each winning spot returns, stake included.
    BetMap winningBets;
    /// The stakes that the house takes.
    BetMap losingBets;
    /// The bonus stake that stays on the table for the next round.
    Chips pushBet = 0;
    /// The history's two markers: how the seat's stake fared or, without one, how the cards fell.
    bool DragonBounswin = false;
    bool quickbetwin = false;

    /// The bonus was carried because the seat backed neither side, not because of a tie.
    bool bonusLacksSide() const { return pushBet > 0 && !result.isTie(); }
};

Settlement settle(const RoundCards& cards, const BetMap& stakes);

/// The spots that light up for a seat: the winner's, the pairs', and quick if its stake won.
std::vector<BetLine> litSpots(const Settlement& settlement);
