#pragma once

#include "engine/ViewState.h"
#include "table/rules/Cards.h"

/// The two running totals of a round. Each stands on a circle: "win", "lose" or "tie".
class HandTotals : public QObject {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(QString, PlayerTotal)
    OBSERVABLE(QString, BankerTotal)
    OBSERVABLE(QString, playerCircle)
    OBSERVABLE(QString, bankerCircle)
    /// From the first count on.
    OBSERVABLE(bool, shown)
    /// No further card can change the totals.
    OBSERVABLE(bool, decided)

public:
    using QObject::QObject;

    enum Stage { FourCards, PlayerDrew, BankerDrew };

    /// Counts the cards that are face up at that stage.
    void SetColorAndTotal(Stage stage, const RoundCards& cards);
    /// Writes the same into both labels, on plain circles.
    void reset(const QString& text);
};
