/*
 * Converts the stage layout's felt units to the flat view's design units by a single scale, so
 * both kinds of table share one layout. Only projection() also moves the origin.
 */
#include "table2d/display/FlatLayout.h"

#include "engine/Viewport.h"
#include "table/stage/layout/TableLayout.h"

#include <QLineF>
#include <QTransform>

namespace {

QTransform toFlat()
{
    return QTransform::fromScale(FlatLayout::kScale, FlatLayout::kScale);
}

} // namespace

QMatrix4x4 FlatLayout::projection(QPointF origin)
{
    // The scale applies first, so the origin is in view units: with origin (960, 100), the felt's
    // (10, 0) lands on (1019, 100).
    return toFlat() * QTransform::fromTranslate(origin.x(), origin.y());
}

QRectF FlatLayout::tray()
{
    return toFlat().mapRect(kStageLayout.tray);
}

QRectF FlatLayout::cardRect(int slot)
{
    return toFlat().mapRect(kStageLayout.cardRect(CardSlot(slot)));
}

QPointF FlatLayout::placePoint(const ChipPlace& place)
{
    // A place that the layout does not know falls on (0, 0), the middle of the dealer's edge.
    return kScale * kStageLayout.placePoint(place).value_or(QPointF());
}

QPointF FlatLayout::platePoint(int seat)
{
    constexpr std::array<QPointF, 4> kFromSeatTwo{{{-800, 604}, {-620, 768}, {620, 768}, {800, 604}}};
    // Seat 2 takes index 0 and seat 5 index 3. Any other seat makes at() throw.
    return kFromSeatTwo.at(seat - 2);
}

QList<QPointF> FlatLayout::outline(const QString& key)
{
    for (SeatNumber seat = 1; seat <= kSeatCount; ++seat) {
        for (const BetLine line : kBetLines) {
            if (lineKey(line, seat) != key)
                continue;
            // The first corner is repeated at the end, so that the line closes.
            const QPolygonF border = toFlat().map(kStageLayout.spot(line, seat).outline());
            return border + QList{border.first()};
        }
    }
    return {};
}

double FlatLayout::screenWidths(QPointF from, QPointF to)
{
    return QLineF(from, to).length() / Viewport::kDesignSize.width();
}
