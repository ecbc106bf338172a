#include "table/rules/ThirdCardRule.h"

namespace {

constexpr int kHighestDrawingTotal = 5;

/// The highest total on which the banker draws, by the value of the player's third card.
constexpr std::array kBankerDrawsUpTo{3, 3, 4, 4, 5, 5, 6, 6, 2, 3};

} // namespace

RoundCards applyThirdCardRule(RoundCards drawn)
{
    const RoundResult hands = countHands(drawn);
    const bool playerDraws = !hands.hasNatural() && hands.player.twoCardTotal <= kHighestDrawingTotal;
    const int bankerLimit =
        playerDraws ? kBankerDrawsUpTo[cardValue(drawn[PlayerThird])] : kHighestDrawingTotal;
    const bool bankerDraws = !hands.hasNatural() && hands.banker.twoCardTotal <= bankerLimit;

    if (!playerDraws)
        drawn[PlayerThird] = kNoCard.toString();
    if (!bankerDraws)
        drawn[BankerThird] = kNoCard.toString();
    return drawn;
}
