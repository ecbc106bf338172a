#pragma once

#include "engine/ViewState.h"
#include "table/rules/Cards.h"

/// One of the six slots of a 2D table.
struct FlatCard {
    Q_GADGET

    FIELD(bool, dealt)
    /// The picture of its face under art/cards.
    FIELD(QString, face)
    /// From 0, face down, to 1, face up. At half way the card stands on its edge.
    FIELD(double, turn)

    /// It has passed its edge, so its face is seen.
    bool showsFace() const { return turn > 0.5; }
};

/// The cards that lie on a 2D table.
class FlatCards : public QObject {
    Q_OBJECT
    QML_VIEW_STATE

    ROWS(FlatCard, CardsHolder)
    /// The six slots, each a card code while its face shows and otherwise empty.
    OBSERVABLE(QStringList, faceUp)

public:
    explicit FlatCards(QObject* parent);

    void clear();
    void lay(CardSlot slot, const CardCode& card);
    void setTurn(CardSlot slot, double turn);

private:
    RoundCards codes_;
};
