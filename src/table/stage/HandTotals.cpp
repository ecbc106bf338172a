/*
 * Turns a round's cards into two label texts and the circles behind them, leaving out a third card
 * until its stage is reached.
 */
#include "table/stage/HandTotals.h"

#include "table/common/ResultCircle.h"

void HandTotals::SetColorAndTotal(Stage stage, const RoundCards& cards)
{
    const RoundResult hands = countHands(cards);
    const int playerCardTotal = stage >= PlayerDrew ? hands.player.total : hands.player.twoCardTotal;
    const int bankerCardTotal = stage >= BankerDrew ? hands.banker.total : hands.banker.twoCardTotal;
    PlayerTotal = QString::number(playerCardTotal);
    BankerTotal = QString::number(bankerCardTotal);
    playerCircle = circleOf(playerCardTotal, bankerCardTotal);
    bankerCircle = circleOf(bankerCardTotal, playerCardTotal);
    // Without third cards a round is decided at FourCards. If only the banker draws, it waits for
    // BankerDrew, whose higher value also passes the player's test.
    decided = (stage >= PlayerDrew || cards[PlayerThird] == kNoCard) &&
              (stage >= BankerDrew || cards[BankerThird] == kNoCard);
    shown = true;
}

void HandTotals::reset(const QString& text)
{
    PlayerTotal = text;
    BankerTotal = text;
    playerCircle = QString();
    bankerCircle = QString();
    decided = false;
}
