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
    return kScale * kStageLayout.placePoint(place).value_or(QPointF());
}

QList<QPointF> FlatLayout::outline(const QString& key)
{
    for (SeatNumber seat = 1; seat <= kSeatCount; ++seat) {
        for (const BetLine line : kBetLines) {
            if (lineKey(line, seat) == key)
                return toFlat().map(kStageLayout.spot(line, seat).outline());
        }
    }
    return {};
}

double FlatLayout::screenWidths(QPointF from, QPointF to)
{
    return QLineF(from, to).length() / Viewport::kDesignSize.width();
}
