#pragma once

#include "engine/Component.h"

/// One of the coins that fly from the mystery gift to the balance.
struct FlyingCoin {
    Q_GADGET
    FIELD(bool, flying)
    FIELD(double, progress)
};

/// The mystery gift: it grows out of its button, opens, throws coins and pays a random prize.
class MysteryGiftAnimation : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    /// From 0, still inside its button, to 1.
    OBSERVABLE(double, size)
    /// The gift's pose, 0 to 9: it rattles, opens from 2 to 6, and then empties.
    OBSERVABLE(int, frame)
    /// Empty until the gift has paid.
    OBSERVABLE(QString, prizeText)
    ROWS(FlyingCoin, Coins)

public:
    explicit MysteryGiftAnimation(Component* parent);

    /// Does nothing while the gift is opening, or when it cannot be due.
    void Display();

    /// How far the coins have to fly, in widths of the screen.
    Q_INVOKABLE void setCoinDistance(double screenWidths) { coinDistance_ = screenWidths; }

private:
    Routine MystryGiftScalingAnimation();
    Routine MystryAnimation();
    Routine showFrames(int first, int last);
    Routine MystryGiftChipAnimation();
    Routine MoveChip(int coin);
    Routine mystryGiftScalingAnimation();
    void pay();

    double coinDistance_ = 0.5;
};
