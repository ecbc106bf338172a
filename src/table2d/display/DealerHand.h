#pragma once

#include "engine/Component.h"

#include <QPointF>

/// The dealer's hand on a 2D table. Its place is the centre of the card that it holds or touches.
class DealerHand : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(bool, shown)
    OBSERVABLE(QPointF, at)
    OBSERVABLE(bool, carriesCard)
    /// How much of its current move it has made, from 0 to 1.
    OBSERVABLE(double, progress)

public:
    /// `speed` is in screen widths a second.
    DealerHand(Component* parent, double speed) : Component(parent), speed_(speed) {}

    /// Pulls a card from the shoe and lets go of it at `slot`.
    Routine pullCard(QPointF slot);
    Routine returnToShoe();
    Routine glide(QPointF to, double duration);

private:
    Routine MoveCard(QPointF to);

    double speed_;
};
