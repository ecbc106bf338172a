/*
 * Moves the hand by tweens that all end up in glide(). pullCard() first puts the hand at the shoe,
 * wherever it was.
 */
#include "table2d/display/DealerHand.h"

#include "table2d/display/FlatLayout.h"

#include <QEasingCurve>

Routine DealerHand::pullCard(QPointF slot)
{
    at = FlatLayout::shoeMouth();
    shown = true;
    carriesCard = true;
    co_await MoveCard(slot);
    carriesCard = false;
}

Routine DealerHand::returnToShoe()
{
    return MoveCard(FlatLayout::shoeMouth());
}

Routine DealerHand::MoveCard(QPointF to)
{
    // At 0.5 screen widths a second, a quarter of a width takes 0.5 s.
    return glide(to, FlatLayout::screenWidths(at, to) / speed_);
}

Routine DealerHand::glide(QPointF to, double duration)
{
    // The start is read once, here, so `at` can change during the tween.
    return tween(duration, [this, from = at.get(), to](double share) {
        progress = QEasingCurve(QEasingCurve::InOutSine).valueForProgress(share);
        at = from + (to - from) * progress.get();
    });
}
