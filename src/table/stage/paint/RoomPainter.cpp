/*
 * Paints the repeating wall and carpet tiles from gradients, lines and diamonds coloured by the
 * look. paintWall() lays its parts over one another from the bare wall forwards, so the order of
 * its calls decides what covers what. Shapes that stand on a tile's edge or corner are painted at
 * each end, and their parts join up when the tile repeats.
 */
#include "table/stage/paint/RoomPainter.h"

#include "table/stage/layout/TableLook.h"
#include "table/stage/mesh/Surfaces.h"
#include "table/stage/paint/Paint.h"

#include <QPainter>
#include <QPainterPath>

using namespace Paint;

namespace {

constexpr QColor kLampLight{0xFF, 0xC2, 0x70};
// Measured down from the top of the tile: the dado fills what lies below, and the arches and
// pilasters end on it.
constexpr double kDadoTop = 168;

/// A round-topped opening that stands on the dado.
QPainterPath arch(double centre, double halfWidth, double top)
{
    // The path runs from the right foot up to the arc, over the top and down to the left foot.
    // With a half width of 58 and a top of 26, the arc ends at y = 84 and straight sides go on to
    // 168. It is left open at the foot, so a stroke draws no line along the dado, while a fill
    // closes it by itself.
    QPainterPath path({centre + halfWidth, kDadoTop});
    path.arcTo(centre - halfWidth, top, 2 * halfWidth, 2 * halfWidth, 0, 180);
    path.lineTo(centre - halfWidth, kDadoTop);
    return path;
}

void paintNiche(QPainter& painter, const TableLook& look, double centre)
{
    const QPointF sun(centre, 128);
    // The glow is centred 20 above the point that the rays leave from.
    QRadialGradient glow(sun - QPointF(0, 20), 92);
    glow.setStops({{0, mixed(look.wall, kLampLight, 0.56F)},
                   {0.5, mixed(look.wall, kLampLight, 0.2F)},
                   {1, look.wall}});
    const QPainterPath opening = arch(centre, 58, 26);
    painter.fillPath(opening, glow);

    painter.save();
    // The rays are 120 long but the arch rises only 102 above their centre, so they need the clip.
    // It is lifted before the outline is stroked, or the outer half of that line would be cut off.
    painter.setClipPath(opening);
    painter.setPen({faded(kBrightGold, 0.2F), 0.6});
    for (int ray = 0; ray < 36; ++ray)
        painter.drawLine(QLineF::fromPolar(120, ray * 10).translated(sun));
    painter.restore();
    painter.strokePath(opening, {faded(kGold, 0.9F), 1.4});
    // Being 4 wider on each side and 4 higher, this arch keeps the same arc centre and runs
    // parallel to the first.
    painter.strokePath(arch(centre, 62, 22), {faded(kGold, 0.45F), 0.6});
}

void paintDrapes(QPainter& painter, const TableLook& look, double centre)
{
    const QColor velvet = mixed(look.wall, look.felt, 0.12F).lighter(150);
    // One fold is 12.5 wide and repeats, giving about seven across the opening of 92. The first
    // and last stops are the same colour, so no seam shows between folds.
    QLinearGradient folds(centre, 0, centre + 12.5, 0);
    folds.setSpread(QGradient::RepeatSpread);
    folds.setStops(
        {{0, velvet.darker(230)}, {0.4, velvet}, {0.62, velvet.darker(125)}, {1, velvet.darker(230)}});
    const QPainterPath opening = arch(centre, 46, 34);
    painter.fillPath(opening, folds);

    QLinearGradient shade(0, 34, 0, kDadoTop);
    shade.setStops({{0, faded(kInk, 0.7F)}, {0.5, faded(kInk, 0.05F)}, {1, faded(kInk, 0.4F)}});
    painter.fillPath(opening, shade);
    painter.strokePath(opening, {faded(kGold, 0.7F), 1.1});
}

void paintPilaster(QPainter& painter, const TableLook& look, double centre)
{
    painter.fillRect(QRectF(centre - 11, 0, 22, kDadoTop), look.wood.darker(190));
    for (const double offset : {-11.0, -8.5, 8.5, 11.0})
        painter.fillRect(QRectF(centre + offset - 0.25, 0, 0.5, kDadoTop), faded(kGold, 0.4F));

    const QPointF lamp(centre, 92);
    pool(painter, lamp - QPointF(0, 4), {44, 62}, faded(kLampLight, 0.5F));
    painter.fillRect(QRectF(lamp.x() - 0.6, lamp.y(), 1.2, 19), kGold);
    diamond(painter, lamp + QPointF(0, 19), {2.4, 4.4}, kGold);
    // The silk is given in the tile's units and spans the lampshade's height, from 9 above the
    // lamp's point to 7 below. That fits because the polygon itself is moved, not the painter.
    QLinearGradient silk(0, lamp.y() - 9, 0, lamp.y() + 7);
    silk.setStops({{0, QColor(0xFF, 0xD0, 0x86)}, {1, QColor(0xFF, 0xF6, 0xDC)}});
    painter.setBrush(silk);
    // Drawn without an outline because diamond() has just set the pen to none.
    painter.drawPolygon(QPolygonF({{-4.2, -9}, {4.2, -9}, {7.4, 7}, {-7.4, 7}}).translated(lamp));
}

void paintDado(QPainter& painter, const TableLook& look)
{
    const QRectF dado(0, kDadoTop, kWallTile.width(), kWallTile.height() - kDadoTop);
    QLinearGradient wood(dado.topLeft(), dado.bottomLeft());
    wood.setStops({{0, look.wood.darker(140)}, {1, look.wood.darker(380)}});
    painter.fillRect(dado, wood);
    painter.fillRect(QRectF(dado.topLeft(), QSizeF(dado.width(), 1.4)), faded(kGold, 0.7F));
    painter.setPen({faded(kGold, 0.25F), 0.7});
    painter.setBrush(faded(kInk, 0.2F));
    // Each panel takes 50 units: 40 of panel and 5 of margin on either side. The first spans 5 to
    // 45 and the last 255 to 295.
    for (int panel = 0; panel < 6; ++panel)
        painter.drawRect(QRectF(panel * 50 + 5, kDadoTop + 9, 40, 32));
}

} // namespace

void paintWall(QPainter& painter, const TableLook& look)
{
    const double width = kWallTile.width();
    painter.fillRect(QRectF({0, 0}, kWallTile), look.wall.darker(135));
    paintNiche(painter, look, width / 2);
    // Each drape is centred on an edge, so half of it falls outside the tile; the halves meet
    // where two tiles join.
    for (const double edge : {0.0, width})
        paintDrapes(painter, look, edge);
    paintDado(painter, look);
    // The pilasters come after the drapes because their lamplight reaches 44 to each side, from 23
    // to 111 for the left one, and so falls on the drape that ends at 46.
    for (const double centre : {67.0, width - 67})
        paintPilaster(painter, look, centre);
}

void paintCarpet(QPainter& painter, const TableLook& look)
{
    constexpr double kHalf = kCarpetTile / 2;
    const QColor thread = mixed(look.carpet, kGold, 0.24F);
    painter.fillRect(QRectF(0, 0, kCarpetTile, kCarpetTile), look.carpet);
    diamond(painter, {kHalf, kHalf}, {kHalf, kHalf}, thread);
    // Smaller by 2.2 along each axis, it leaves a border of thread about 1.6 thick, which is 2.2
    // divided by the root of 2.
    diamond(painter, {kHalf, kHalf}, {kHalf - 2.2, kHalf - 2.2}, look.carpet.darker(128));
    diamond(painter, {kHalf, kHalf}, {8, 8}, thread);
    diamond(painter, {kHalf, kHalf}, {4.6, 4.6}, look.carpet);
    // A quarter of each corner diamond lies inside the tile, and four tiles together complete it.
    for (const double x : {0.0, kCarpetTile}) {
        for (const double y : {0.0, kCarpetTile})
            diamond(painter, {x, y}, {4.6, 4.6}, thread);
    }
}
