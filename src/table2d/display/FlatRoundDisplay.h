#pragma once

#include "table/common/BettingTable.h"
#include "table2d/display/FlatChips.h"
#include "table2d/display/HandPullDeal.h"

/// What both 2D tables show of a round: the table's picture, the shoe, the deal and the chips.
class FlatRoundDisplay : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    EXPOSED(BettingTable, table)
    EXPOSED(HandPullDeal, deal)
    CHILD(FlatChips, chips)
    /// Which picture the table has; see TableLook.
    OBSERVABLE(int, onlineTable)
    /// The shoe and the cards' backs: 0 orange, 1 blue, 2 pink, 3 white and blue.
    OBSERVABLE(int, deckColour)

public:
    FlatRoundDisplay(Component* parent, BettingTable& bettingTable, const DealPace& pace, int pictureCount);

    /// Deals and turns the cards one by one, and ends when the last has been seen.
    Routine PullingCardsAnimation(const RoundCards& cards) { return deal->play(cards); }
    void ON_ROUND_STARTED() { deal->clear(); }
    /// Takes the deck of the room that the player is in, or was in last.
    void SetShoeColor();

protected:
    void onStart() override;
};
