/*
 * Keeps each slot's true code beside the row that the view shows, and gives the code out through
 * faceUp only once setTurn() has brought the card past its edge.
 */
#include "table2d/display/FlatCards.h"

FlatCards::FlatCards(QObject* parent) : QObject(parent)
{
    clear();
}

void FlatCards::clear()
{
    CardsHolder.assign(QList<FlatCard>(std::ssize(codes_)));
    faceUp = QStringList(std::ssize(codes_));
}

void FlatCards::lay(CardSlot slot, const CardCode& card)
{
    codes_.at(slot) = card;
    CardsHolder.set(slot, {.dealt = true, .face = allCardCodes().contains(card) ? card : "blank"});
}

void FlatCards::setTurn(CardSlot slot, double turn)
{
    CardsHolder.edit(slot, [turn](FlatCard& card) { card.turn = turn; });
    // Changed in a copy and assigned whole, so faceUp changes in one step.
    QStringList codes = faceUp;
    codes[slot] = CardsHolder.at(slot).showsFace() ? codes_.at(slot) : QString();
    faceUp = codes;
}
