/*
 * Picks the table's picture and the deck's colour when it is made, but joins the chips to the felt
 * only in onStart(). The deal is spawned with the pace that the subclass passes in.
 */
#include "table2d/display/FlatRoundDisplay.h"

#include "core/profile/TAV_GameVar.h"
#include "table/stage/layout/TableLook.h"

namespace {
constexpr int kDeckCount = 4;
constexpr int kBlueDeck = 1;
} // namespace

FlatRoundDisplay::FlatRoundDisplay(Component* parent, BettingTable& bettingTable, const DealPace& pace,
                                   int pictureCount)
    : Component(parent), table(&bettingTable), deal(spawn<HandPullDeal>(bettingTable, pace))
{
    // Wrapped, so that any room index gives one of the pictures.
    onlineTable = wrapIndex(TAV_GameVar::joinedRoomIndex, pictureCount);
    SetShoeColor();
}

void FlatRoundDisplay::onStart()
{
    // A room makes its display before its table, whose felt exists only now.
    chips.follow(table->felt);
}

void FlatRoundDisplay::SetShoeColor()
{
    const int colour = TAV_GameVar::colorindex;
    // Index 2 stays 2, while -1 and 4 both give blue.
    deckColour = colour >= 0 && colour < kDeckCount ? colour : kBlueDeck;
}
