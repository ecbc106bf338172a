#pragma once

#include "table/stage/HandTotals.h"
#include "table2d/display/DealerHand.h"
#include "table2d/display/FlatCards.h"

class BettingTable;

/// How briskly the hand of a 2D table deals. Pauses are in seconds.
struct DealPace {
    /// Screen widths a second.
    double handSpeed;
    /// After the hand has laid a card down, and again when it is back at the shoe.
    double afterMove;
    double afterTurn;
    /// After the two-card totals appear.
    double afterTotals;
    /// That pause begins only once the hand is back at the shoe.
    bool waitsForHand;
    /// How long the hand stays by a third card that it has turned.
    double byThirdCard;
};

// clang-format off
//                                       hand        move turn totals waits  third
inline constexpr DealPace kRoom2DPace    {170 / 180., 0.2, 0.5, 0.5,   false, 0};
inline constexpr DealPace kOffline2DPace {145 / 180., 0.3, 0.3, 0.2,   true,  0.5};
// clang-format on

/// The deal of a 2D table: a hand pulls four cards from the shoe, turns them, and fetches any third cards.
class HandPullDeal : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    // Declared before the hand, which is made with it.
    DealPace pace_;

    CHILD(DealerHand, hand, pace_.handSpeed)
    CHILD(FlatCards, cards)
    CHILD(HandTotals, totals)

public:
    HandPullDeal(Component* parent, const BettingTable& table, const DealPace& pace);

    /// Ends when the last card has been seen, or when the table is cleared.
    Routine play(RoundCards round);
    /// Breaks off the deal, and takes away the cards and their totals.
    void clear();

private:
    Routine deal(RoundCards round);
    Routine dealFaceDown(CardSlot slot, CardCode card);
    Routine turnFirstFour();
    Routine dealThirdCard(CardSlot slot, RoundCards round);
    /// Raises the card on to its edge.
    Routine lift(CardSlot slot);
    /// Lets it fall face up, calling `onFaceShown` in the first frame in which its face shows.
    Routine drop(CardSlot slot, std::function<void()> onFaceShown = {});

    const BettingTable& table_;
};
