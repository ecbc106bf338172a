/*
 * Prints the felt with QPainter, from the cloth up: light and rings, the other seats' spots, the
 * player's own wedge, the hand boxes and the crest. Later layers cover earlier ones, so the order
 * of the calls matters. Positions come from the layout, and line widths and most letter sizes are
 * multiples of one unit derived from it. Text is turned into outlines, letter by letter on the
 * arcs and as a whole word in the hand boxes, so it can be scaled freely.
 */
#include "table/stage/paint/FeltPainter.h"

#include "table/stage/layout/TableLayout.h"
#include "table/stage/paint/Paint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace Paint;

namespace {

/// What is printed on a spot. The narrow wedges of the other seats take the short name.
struct SpotPrint {
    const char* name;
    const char* shortName;
    const char* odds;
    QColor colour;
};

// Player leaves the switch for the return below it, which also serves any value outside the enum.
// There is no default case, so a compiler that checks enum switches can point out a new line. The
// colours are read as 0xRRGGBB and are opaque.
SpotPrint printOf(BetLine line)
{
    switch (line) {
    case BetLine::Quick: return {"QUICK", "QUICK", "up to 50:1", 0x8A6420};
    case BetLine::Bonus: return {"BONUS", "BONUS", "up to 30:1", 0x64408F};
    case BetLine::PlayerPair: return {"P PAIR", "PP", "11:1", 0x1D4C85};
    case BetLine::Tie: return {"TIE", "TIE", "8:1", 0x1C8050};
    case BetLine::BankerPair: return {"B PAIR", "BP", "11:1", 0x84282A};
    case BetLine::Banker: return {"BANKER", "BANKER", "PAYS 1:1", 0xAE302D};
    case BetLine::Player: break;
    }
    return {"PLAYER", "PLAYER", "PAYS 1:1", 0x2364B4};
}

/// Letters are shaped at this size and scaled down, since a font has no fractional pixel sizes.
constexpr int kShapingSize = 64;

// The spacing is in pixels at the shaping size and shrinks with the letters: 7 at a final size of
// 8.6 units comes to 7 * 8.6 / 64, or about 0.94 units. Hinting is off because it would fit the
// outlines to a pixel grid they are not drawn on.
QFont feltFont(const QString& family, QFont::Weight weight, double spacing)
{
    QFont font(family);
    font.setPixelSize(kShapingSize);
    font.setWeight(weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont titleFont(double spacing = 3)
{
    return feltFont("EB Garamond 08", QFont::Bold, spacing);
}

struct Lettering {
    QFont font;
    // The font's pixel size once scaled, in the layout's measure; writeOnArc() may go below it to
    // fit.
    double size;
    QColor colour;
};

/// Writes along the arc of radius `baseline`, centred in `area` and shrunk to fit it.
void writeOnArc(QPainter& painter, const QString& text, const Sector& area, double baseline,
                const Lettering& style)
{
    const QFontMetricsF metrics(style.font);
    // The advance includes the spacing after the last letter, which would push the text off
    // centre.
    const double width = metrics.horizontalAdvance(text) - style.font.letterSpacing();
    const Sector line{area.origin, baseline, baseline, area.from, area.to};
    // The smaller of the wanted scale and the one that just fills the sector's angle. A size of
    // 6.4 asks for 0.1, but if the unscaled text needs 400 degrees and the area has 20, 0.05 is
    // used.
    const double scale = std::min(style.size / kShapingSize, (area.to - area.from) / line.degreesFor(width));

    for (qsizetype index = 0; index < text.size(); ++index) {
        const double advance = metrics.horizontalAdvance(text[index]);
        // Measures the text up to and including this letter, then goes back half the letter, which
        // gives its centre from the start of the text.
        const double middle = metrics.horizontalAdvance(text.left(index + 1)) - advance / 2;
        const double angle = area.midAngle() + line.degreesFor((middle - width / 2) * scale);
        const QPointF foot = area.at(baseline, angle);
        // The outline is centred on x = 0 with its baseline at y = 0, so that the letter turns
        // about its own foot.
        QPainterPath letter;
        letter.addText(-advance / 2, 0, style.font, text[index]);
        // Applied to the outline from right to left: scaled, turned, then moved. Angle 0 points
        // down the felt and grows to the right, so the turn is negative and the letters' feet
        // point away from the fan's centre.
        const auto place = QTransform::fromTranslate(foot.x(), foot.y()).rotate(-angle).scale(scale, scale);
        const QPainterPath placed = place.map(letter);
        painter.fillPath(placed, style.colour);
        // The serif type comes in one weight, which is too fine for cloth.
        if (style.font.weight() == QFont::Bold)
            painter.strokePath(placed, {style.colour, 1.1 * scale});
    }
}

/// One printing of one felt. Lines and letters are measured in `unit`, so they suit any proportions.
struct Printing {
    QPainter& painter;
    const TableLayout& layout;
    QColor cloth;
    // One 61st of the depth of all rows together: rows spanning 122 give a unit of 2. It reads
    // `layout`, which must stay declared before it.
    double unit = (layout.rowEdges.back() - layout.rowEdges.front()) / 61;

    void paintCloth() const
    {
        // A lamp hangs over the middle, and the rail shades the rim.
        QRadialGradient light(layout.fanCentre, layout.feltRadius, layout.polar(layout.feltRadius / 2, 0));
        // The stops run from the lamp's focus, halfway down the felt, to its rim. Past the rim the
        // gradient holds its last, darkest colour, which fills the corners of the rectangle.
        light.setStops(
            {{0, cloth.lighter(132)}, {0.5, cloth}, {0.92, cloth.darker(140)}, {1, cloth.darker(240)}});
        painter.fillRect(layout.feltBounds().adjusted(-1, -1, 1, 1), light);
        paintRing(layout.fanCentre, layout.rowEdges.front() - 1.6 * unit, faded(kGold, 0.55F));
        paintRing(layout.fanCentre, layout.rowEdges.back() + 1.6 * unit, faded(kGold, 0.55F));
    }

    // Leaves its own pen and an empty brush on the painter, so whatever is filled next has to set
    // both again.
    void paintRing(QPointF centre, double radius, const QColor& colour) const
    {
        painter.setPen({colour, 0.3 * unit});
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius, radius);
    }

    void paintOwnSpot(BetLine line) const
    {
        const SpotPrint print = printOf(line);
        const Sector area = layout.spot(line, kLocalSeat).shrunk(0.45 * unit);
        QRadialGradient fill(area.origin, area.outer);
        // The gradient starts at the fan's centre, far outside the spot, so its first stop is
        // placed at the inner edge: radii of 60 and 80 put it at 0.75.
        fill.setStops({{area.inner / area.outer, print.colour.lighter(112)}, {1, print.colour.darker(135)}});
        painter.setBrush(fill);
        painter.setPen({kGold, 0.32 * unit});
        painter.drawPolygon(area.outline());
        paintRing(layout.chipPoint(line, kLocalSeat), layout.chipRadius, faded(kIvory, 0.2F));

        const bool isMain = line == BetLine::Player || line == BetLine::Banker;
        const Sector text = layout.words(line, kLocalSeat);
        // A larger radius lies further down the felt, so the odds, with the larger offset, come
        // out below the name.
        writeOnArc(painter, print.name, text, area.midRadius() + (isMain ? 0.5 : -0.6) * unit,
                   {titleFont(isMain ? 7 : 1), (isMain ? 8.6 : 5.2) * unit, kIvory});
        writeOnArc(painter, print.odds, text, area.midRadius() + (isMain ? 5.1 : 4.3) * unit,
                   {feltFont("Inter Tabular", QFont::DemiBold, 0), 3.75 * unit, kBrightGold});
    }

    void paintOtherSpot(BetLine line, SeatNumber seat) const
    {
        const SpotPrint print = printOf(line);
        const Sector area = layout.spot(line, seat).shrunk(0.45 * unit);
        painter.setBrush(mixed(mixed(cloth, kInk, 0.42F), print.colour, 0.1F));
        painter.setPen({faded(kGold, 0.34F), 0.55 * unit});
        painter.drawPolygon(area.outline());

        const bool isMain = line == BetLine::Player || line == BetLine::Banker;
        const double size = (isMain ? 7 : 4.8) * unit;
        // Lowers the baseline by about a third of the letter size, 2.24 units for a size of 7,
        // which brings the capitals near the middle of the row.
        writeOnArc(painter, print.shortName, layout.words(line, seat), area.midRadius() + size * 0.32,
                   {titleFont(isMain ? 5 : 0), size,
                    mixed(cloth, mixed(print.colour.lighter(160), kIvory, 0.5F), 0.62F)});
    }

    void paintSeats() const
    {
        // Starts just after the local seat, and so relies on that seat having the lowest number.
        for (SeatNumber seat = kLocalSeat + 1; seat <= kSeatCount; ++seat) {
            for (const BetLine line : kBetLines)
                paintOtherSpot(line, seat);
            paintRing(layout.seatPoint(seat), layout.chipRadius, faded(kGold, 0.35F));
        }
        // A dark backing, grown by a negative shrink to reach slightly over the neighbouring
        // wedges. It has to come after their spots and before the player's own, which it would
        // otherwise cover.
        painter.setBrush(cloth.darker(260));
        painter.setPen({kBrightGold, 0.6 * unit});
        painter.drawPolygon(layout.wedge(kLocalSeat).shrunk(-0.55 * unit).outline());
        for (const BetLine line : kBetLines)
            paintOwnSpot(line);
        paintRing(layout.seatPoint(kLocalSeat), layout.chipRadius, kGold);
    }

    // `slot` must be the first card of a hand, since the next slot is taken as its second.
    void paintHandBox(CardSlot slot, const QString& name, const QColor& colour) const
    {
        const QRectF box = layout.handRect(slot);
        const QColor line = mixed(colour, kIvory, 0.35F);
        painter.setBrush(faded(kInk, 0.16F));
        painter.setPen({faded(line, 0.85F), 0.45 * unit});
        painter.drawRoundedRect(box, 2.6 * unit, 2.6 * unit);

        QPainterPath word;
        word.addText(0, 0, titleFont(10), name);
        // Puts the middle of the word at the origin, so that it scales about its centre and lands
        // in the middle of the cards.
        word.translate(-word.boundingRect().center());
        // The first two cards cover the word.
        const QRectF cards = layout.cardRect(slot) | layout.cardRect(CardSlot(slot + 1));
        // Makes the font size the width of both cards divided by 6.5: cards 65 wide give a size of
        // 10, a scale of 10 / 64.
        const double scale = cards.width() / 6.5 / kShapingSize;
        const auto place =
            QTransform::fromTranslate(cards.center().x(), cards.center().y()).scale(scale, scale);
        painter.fillPath(place.map(word), faded(line, 0.7F));
    }

    void paintCrest() const
    {
        const double baseline = layout.rowEdges.front() - 6.5 * unit;
        const QColor ink = mixed(cloth, kGold, 0.85F);
        // The radii are 0 because writeOnArc() takes just the origin and the angles from its area.
        // The word keeps within 14 degrees of the middle, clear of the diamonds at 17.
        writeOnArc(painter, "ZENDRAL", {layout.fanCentre, 0, 0, -14, 14}, baseline,
                   {titleFont(26), 6.4 * unit, ink});
        for (const double angle : {-17, 17})
            diamond(painter, layout.polar(baseline - 2 * unit, angle), {1.1 * unit, 1.6 * unit}, ink);
    }
};

} // namespace

// Draws in the layout's own coordinates, so the caller sets any scaling beforehand. The painter's
// pen, brush and antialiasing are not restored afterwards.
void paintFelt(QPainter& painter, const TableLayout& layout, const QColor& cloth)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const Printing printing{painter, layout, cloth};
    // Must come first, since it fills the whole rectangle of the felt.
    printing.paintCloth();
    printing.paintSeats();
    printing.paintHandBox(PlayerFirst, "PLAYER", kPlayer);
    printing.paintHandBox(BankerFirst, "BANKER", kBanker);
    printing.paintCrest();
}
