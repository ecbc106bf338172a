#pragma once

#include "engine/ViewState.h"
#include "table/rules/Cards.h"

/// One of the six slots of a 2D table.
struct FlatCard {
    Q_GADGET

    FIELD(bool, dealt)
    /// The picture of its face under art/cards.
    FIELD(QString, face)
    /// From 0, face down, to 1, face up. The face shows from half way.
    FIELD(double, turn)
};

/// The cards that lie on a 2D table.
class FlatCards : public QObject {
    Q_OBJECT
    QML_VIEW_STATE

    ROWS(FlatCard, CardsHolder)
    /// The six slots, each a card code while it lies face up and otherwise empty.
    OBSERVABLE(QStringList, faceUp)

public:
    explicit FlatCards(QObject* parent);

    void clear();
    void lay(CardSlot slot, const CardCode& card);
    void setTurn(CardSlot slot, double turn);

private:
    RoundCards codes_;
};
