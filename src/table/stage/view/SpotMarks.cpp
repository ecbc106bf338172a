/*
 * Keeps a screen outline, a stake label and a win flag for each of the local seat's bet lines.
 * setProjection() renews the outlines and readFelt() the rest, so either may change without the
 * other.
 */
#include "table/stage/view/SpotMarks.h"

#include "core/profile/SharedExtensions.h"
#include "table/stage/layout/TableLayout.h"

#include <QTransform>

void SpotMark::setOutline(const QPolygonF& outline)
{
    // The outline is stored relative to its bounds, as an item's own coordinates are. If the
    // bounds start at (100, 40), the item's point (10, 10) stands for (110, 50) on the screen.
    bounds = outline.boundingRect();
    outline_ = outline.translated(-bounds->topLeft());
}

bool SpotMark::contains(const QPointF& point) const
{
    return outline_.containsPoint(point, Qt::OddEvenFill);
}

SpotMarks::SpotMarks(QObject* parent) : QObject(parent)
{
    // Marks are later found by int(line), so kBetLines must list the lines in the order of their
    // values, from 0.
    for (const BetLine line : kBetLines) {
        spots_.append(new SpotMark(this));
        spots_.back()->name = betLineName(line);
    }
}

void SpotMarks::setFelt(TableFelt* felt)
{
    felt_ = felt;
    if (!felt)
        return;
    connect(felt, &TableFelt::pilesChanged, this, &SpotMarks::readFelt);
    connect(felt, &TableFelt::winPanelsChanged, this, &SpotMarks::readFelt);
    readFelt();
}

void SpotMarks::setProjection(const QMatrix4x4& projection)
{
    projection_ = projection;
    // This drops the matrix's z terms, which is harmless because the layout lies at z = 0; a
    // camera's perspective is kept.
    const QTransform toScreen = projection.toTransform();
    for (const BetLine line : kBetLines) {
        SpotMark& mark = *spots_.at(int(line));
        mark.setOutline(toScreen.map(kStageLayout.spot(line, kLocalSeat).outline()));
        mark.pileFoot =
            toScreen.map(kStageLayout.chipPoint(line, kLocalSeat) + QPointF(0, kStageLayout.chipRadius));
    }
}

bool SpotMarks::isOnOtherSeat(const QPointF& point) const
{
    // The point is taken back to the layout, where the wedges are defined, so no wedge needs
    // projecting.
    const QPointF onFelt = projection_.toTransform().inverted().map(point);
    for (SeatNumber seat = kLocalSeat + 1; seat <= kSeatCount; ++seat) {
        if (kStageLayout.wedge(seat).outline().containsPoint(onFelt, Qt::OddEvenFill))
            return true;
    }
    return false;
}

void SpotMarks::readFelt()
{
    for (const BetLine line : kBetLines) {
        const LineKey key = lineKey(line, kLocalSeat);
        const Chips stake = felt_->piles().value(key).stake;
        SpotMark& mark = *spots_.at(int(line));
        mark.stakeText = stake > 0 ? SharedExtensions::ToKMB(stake) : QString();
        mark.won = felt_->winLinename().contains(key);
    }
}
