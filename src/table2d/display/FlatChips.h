#pragma once

#include "engine/Component.h"

#include <QPointF>

class TableFelt;

/// Chips that rest on a place of a 2D table.
struct FlatPile {
    Q_GADGET

    FIELD(QPointF, at)
    /// The chips' pictures, bottom first.
    FIELD(QList<int>, tiers)
    FIELD(QString, lineText)
    FIELD(bool, isLocal)
};

/// A chip in the air.
struct FlatFlight {
    Q_GADGET

    FIELD(QPointF, at)
    FIELD(int, tier)
    FIELD(double, progress)
};

/// An amount that pops up over a winning spot.
struct ProfitPop {
    Q_GADGET

    FIELD(QPointF, at)
    FIELD(QString, amount)
};

/// Turns what lies, flies and glows on the felt into things at points of the flat view.
class FlatChips : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    ROWS(FlatPile, piles)
    ROWS(FlatFlight, flights)
    ROWS(ProfitPop, pops)
    /// The keys of the spots that glow.
    OBSERVABLE(QStringList, litSpots)

public:
    using Component::Component;

    static constexpr double profitPopActiveDuration = 2;

    void follow(TableFelt& felt);

private:
    void showPiles(const TableFelt& felt);
    void showFlights(const TableFelt& felt);
    Routine ShowPoriftPopAt(QString text, QPointF at);
};
