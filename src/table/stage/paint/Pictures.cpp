/*
 * Paints each texture into an image through painted(), which sizes the picture from design units
 * and density and maps the wanted area onto it, so that each lambda draws in that area's own
 * units. Felt, wall and carpet come from their painters, while cards, chips and the dealer are
 * rendered from SVG resources. What nothing covers stays white.
 */
#include "table/stage/paint/Pictures.h"

#include "table/stage/dealer/DealerLook.h"
#include "table/stage/dealer/DealerMeshes.h"
#include "table/stage/layout/TableLayout.h"
#include "table/stage/layout/TableLook.h"
#include "table/stage/mesh/Furniture.h"
#include "table/stage/mesh/Surfaces.h"
#include "table/stage/paint/FeltPainter.h"
#include "table/stage/paint/Paint.h"
#include "table/stage/paint/RoomPainter.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr QRectF kWhole{0, 0, 1, 1};

/// A white picture of that size in design units, on which `paint` draws `area`.
QImage painted(QSizeF size, double density, const QRectF& area, const std::function<void(QPainter&)>& paint)
{
    // Density is held between 0.5 and 2, so the carpet of 128 by 128 is never below 64 pixels a
    // side nor above 256. The size is rounded to whole pixels, which is why the scale below is
    // taken from the image and not from `size`.
    QImage image((size * std::clamp(density, 0.5, 2.0)).toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it has to be filled even where the drawing will
    // cover it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The axes are scaled apart, since the area need not have the picture's proportions: the unit
    // square fills a picture of 72 by 100.
    painter.scale(image.width() / area.width(), image.height() / area.height());
    painter.translate(-area.topLeft());
    paint(painter);
    return image;
}

void drawArt(QPainter& painter, const QString& name, const QRectF& area)
{
    QSvgRenderer(":/art/" + name + ".svg").render(&painter, area);
}

// Puts the look's colours in place of blanks such as {skin} in the SVG text before the renderer
// parses it. QColor::name() writes #rrggbb, so a colour's alpha is not carried over.
void drawDealerArt(QPainter& painter, const QString& name, const DealerLook& look, const QRectF& area)
{
    QFile file(":/art/dealers/" + name + ".svg");
    // A drawing that cannot be opened becomes empty text, and then this layer adds nothing to the
    // picture.
    QByteArray drawing = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const std::array<std::pair<const char*, QColor>, 5> colours{{{"{skin}", look.skin},
                                                                 {"{brows}", look.hair.darker(150)},
                                                                 {"{eyes}", look.eyes},
                                                                 {"{coat}", look.coat},
                                                                 {"{accent}", look.accent}}};
    for (const auto& [blank, colour] : colours)
        drawing.replace(blank, colour.name().toLatin1());
    QSvgRenderer(drawing).render(&painter, area);
}

/// The shade that the dealer and the things along the dealer's edge throw on the cloth.
void paintFeltShadows(QPainter& painter)
{
    const QColor shade = Paint::faded(Qt::black, 0.62F);
    Paint::pool(painter, kStageLayout.tray.center() + QPointF(2, 0), {48, 15}, shade);
    // The cloth's y is the room's z, so the height of the shoe's mouth plays no part.
    Paint::pool(painter, {kShoeMouth.x() + 19, kShoeMouth.z() - 3}, {32, 17}, shade);
    Paint::pool(painter, {kDiscards.x() + 2, kDiscards.z() + 1}, {19, 13}, shade);
}

} // namespace

QImage Pictures::ownFelt(const TableLook& look, double density)
{
    const QRectF area = ownFeltBounds();
    // At density 1 this is 11.5 by 10 pixels for each layout unit, against 6.4 by 5 in
    // otherFelt().
    return painted({area.width() * 11.5, area.height() * 10}, density, area,
                   [&](QPainter& painter) { paintFelt(painter, kStageLayout, look.felt); });
}

QImage Pictures::otherFelt(const TableLook& look, double density)
{
    const QRectF area = kStageLayout.feltBounds();
    return painted({area.width() * 6.4, area.height() * 5}, density, area, [&](QPainter& painter) {
        // The cloth fills the whole area, so the shadows must come after it.
        paintFelt(painter, kStageLayout, look.felt);
        paintFeltShadows(painter);
    });
}

QImage Pictures::wall(const TableLook& look, double density)
{
    return painted(kWallTile * 1.9, density, {{0, 0}, kWallTile},
                   [&](QPainter& painter) { paintWall(painter, look); });
}

QImage Pictures::carpet(const TableLook& look, double density)
{
    return painted({128, 128}, density, {0, 0, kCarpetTile, kCarpetTile},
                   [&](QPainter& painter) { paintCarpet(painter, look); });
}

QImage Pictures::furniture(const TableLook& look, double density)
{
    // The back is painted as a picture of its own and then fitted into its area; the rest stays
    // white.
    return painted({72, 100}, density, kWhole,
                   [&](QPainter& painter) { painter.drawImage(kCardBackArea, cardBack(look, density)); });
}

QImage Pictures::chips(double density)
{
    // One square cell for each kind, side by side: with four kinds the strip is 384 by 96 at
    // density 1, and kind 2 starts half way along, where the chips' texture offset of kind /
    // kChipKinds looks for it.
    return painted(QSizeF(kChipKinds, 1) * 96, density, {0, 0, kChipKinds, 1}, [](QPainter& painter) {
        for (int kind = 0; kind < kChipKinds; ++kind)
            drawArt(painter, "chips/chip" + QString::number(kind),
                    QRectF(kind, 0, 1, 1).adjusted(-0.004, -0.004, 0.004, 0.004));
    });
}

QImage Pictures::dealer(const DealerLook& look, double density)
{
    // Order matters here: the neckwear is laid over the garment in the same area.
    return painted({760, 456}, density, kWhole, [&](QPainter& painter) {
        drawDealerArt(painter, look.garment, look, DealerMeshes::kClothesArea);
        drawDealerArt(painter, look.neckwear, look, DealerMeshes::kClothesArea);
        drawDealerArt(painter, look.isMale ? "face-male" : "face-female", look, DealerMeshes::kFaceArea);
        // Painted last so that no drawing can cover it. It is a white corner of about 15 by 9
        // pixels at density 1, and white leaves a mesh in its own colours.
        painter.fillRect(QRectF(0, 0, 0.02, 0.02), Qt::white);
    });
}

QImage Pictures::card(const QString& name, double density)
{
    return painted(kStageLayout.cardSize * 7.5, density, kWhole,
                   [&](QPainter& painter) { drawArt(painter, "cards/" + name, kWhole); });
}

QImage Pictures::cardBack(const TableLook& look, double density)
{
    // A cardBack of 2 asks for the drawing cards/back2.
    return card("back" + QString::number(look.cardBack), density);
}

QImage Pictures::plain()
{
    return painted({2, 2}, 1, kWhole, [](QPainter&) {});
}
