/*
 * Paints from the outside in, each layer covering the middle of the one before: carpet, shadow,
 * rail, wood, felt and gold inlay. All but the carpet are cut from tableShape(), and everything is
 * drawn in felt units after paint() has set the origin and scale. A change of property or size
 * leads to repaint(), which resizes the texture before it asks for a new picture.
 */
#include "table2d/display/FlatTablePicture.h"

#include "table/stage/layout/TableLayout.h"
#include "table/stage/layout/TableLook.h"
#include "table/stage/paint/FeltPainter.h"
#include "table/stage/paint/Paint.h"
#include "table2d/display/FlatLayout.h"

#include <QPainter>
#include <QPainterPath>

using namespace Paint;

namespace {

constexpr double kWoodWidth = 3;
constexpr double kRailWidth = 12;
constexpr double kDealerEdgeWidth = 7;

/// The felt's shape, grown by `margin` on the players' side and by `behind` on the dealer's.
QPainterPath tableShape(double margin, double behind)
{
    const double radius = kStageLayout.feltRadius + margin;
    QPainterPath disc;
    disc.addEllipse(kStageLayout.fanCentre, radius, radius);
    QPainterPath front;
    // Cuts the disc off straight at y = -behind, which makes the dealer's edge.
    front.addRect(-radius, -behind, 2 * radius, 2 * radius);
    return disc & front;
}

void paintCarpet(QPainter& painter, const QRectF& floor, const QColor& colour)
{
    constexpr int kStep = 9;
    painter.fillRect(floor, colour.darker(150));
    // The cast rounds towards zero, so one more row is taken off: a top of -20 gives -2, whose
    // centre at -18 is already inside, and then -3, at -27. Diamonds that straddle the border are
    // thus painted too.
    for (int row = int(floor.top() / kStep) - 1; row * kStep < floor.bottom() + kStep; ++row) {
        for (int column = int(floor.left() / kStep) - 1; column * kStep < floor.right() + kStep; ++column) {
            const QPointF centre(column * kStep, row * kStep);
            // Large and small diamonds alternate like a chessboard. Negative odd sums leave -1,
            // not 0, so the pattern holds across the origin.
            if ((row + column) % 2 == 0)
                diamond(painter, centre, {6.5, 6.5}, colour.darker(118));
            else
                diamond(painter, centre, {1.2, 1.2}, faded(kGold, 0.2F));
        }
    }
}

void paintRail(QPainter& painter, const TableLook& look)
{
    constexpr double kMargin = kWoodWidth + kRailWidth;
    // The six shapes overlap, so the shadow is darkest next to the rail and fades outwards.
    for (int spread = 1; spread <= 6; ++spread)
        painter.fillPath(tableShape(kMargin + 1.5 * spread, kDealerEdgeWidth + spread),
                         faded(Qt::black, 0.12F));

    const double outer = kStageLayout.feltRadius + kMargin;
    QRadialGradient padding(kStageLayout.fanCentre, outer);
    // Stops are shares of the outer radius. With a felt radius of 135, outer is 150 and the first
    // stop is 0.92, or 138: just where the wood ends and the rail begins.
    padding.setStops({{1 - kRailWidth / outer, look.rail.darker(230)},
                      {1 - 0.65 * kRailWidth / outer, look.rail.lighter(128)},
                      {1 - 0.3 * kRailWidth / outer, look.rail},
                      {1, look.rail.darker(260)}});
    painter.fillPath(tableShape(kMargin, kDealerEdgeWidth), padding);

    QLinearGradient polish(-outer, 0, outer, 0);
    polish.setStops({{0, look.wood.darker(150)}, {0.5, look.wood.lighter(125)}, {1, look.wood.darker(150)}});
    // Covers all but the rail's outer ring. The felt later leaves only a thin border of this.
    painter.fillPath(tableShape(kWoodWidth, kDealerEdgeWidth), polish);
}

} // namespace

FlatTablePicture::FlatTablePicture(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    // An opaque item is not blended with what is behind it, so paint() has to fill every pixel.
    // The carpet does that.
    setOpaquePainting(true);
    connect(this, &FlatTablePicture::changed, this, &FlatTablePicture::repaint);
    connect(this, &QQuickItem::widthChanged, this, &FlatTablePicture::repaint);
    connect(this, &QQuickItem::heightChanged, this, &FlatTablePicture::repaint);
}

void FlatTablePicture::repaint()
{
    // An item of 1920 by 1080 at density 1.5 gets a texture of 2880 by 1620. paint() still works
    // in item units.
    setTextureSize((size() * density_).toSize());
    update();
}

void FlatTablePicture::paint(QPainter* painter)
{
    const TableLook& look = TableLook::of(look_);
    painter->setRenderHint(QPainter::Antialiasing);
    // Moved before scaling, because the origin is in item units.
    painter->translate(origin_);
    painter->scale(FlatLayout::kScale, FlatLayout::kScale);
    // The item's rectangle in felt units: an origin of (590, 59) puts its top left corner at
    // (-100, -10).
    paintCarpet(*painter, {-origin_ / FlatLayout::kScale, size() / FlatLayout::kScale}, look.carpet);
    paintRail(*painter, look);

    const QPainterPath felt = tableShape(0, 0);
    // The clip must be gone before the inlay is stroked, as half of that line lies outside the
    // felt.
    painter->save();
    painter->setClipPath(felt);
    paintFelt(*painter, kStageLayout, look.felt);
    painter->restore();
    // The inlay also hides the clip's edge, which is never smoothed.
    painter->strokePath(felt, QPen(kGold, 0.8));
}
