/*
 * Works out every place on the felt from the radii, angles and sizes in the layout. Most points
 * are found in polar form around the fan's centre: a seat gives a wedge, a bet line cuts a spot
 * out of it, and words and chips share that spot. Cards, tray and collection point are placed
 * directly in x and y instead. Changing one of the layout's numbers therefore moves everything
 * derived from it.
 */
#include "table/stage/layout/TableLayout.h"

#include <QtMath>

namespace {

constexpr double kCardGap = 1.2;

/// A spot's place in its wedge: row 0 is nearest to the dealer.
struct Cell {
    int row;
    int column;
    int columns;
};

constexpr Cell cellOf(BetLine line)
{
    switch (line) {
    case BetLine::Quick: return {0, 0, 2};
    case BetLine::Bonus: return {0, 1, 2};
    case BetLine::PlayerPair: return {1, 0, 3};
    case BetLine::Tie: return {1, 1, 3};
    case BetLine::BankerPair: return {1, 2, 3};
    case BetLine::Banker: return {2, 0, 1};
    case BetLine::Player: break;
    }
    // Player leaves the switch to arrive here, so that every path returns a cell.
    return {3, 0, 1};
}

} // namespace

QPointF Sector::at(double radius, double degrees) const
{
    // Sine gives x and cosine gives y, because 0 degrees points along y, towards the players, and
    // not along x.
    const double angle = qDegreesToRadians(degrees);
    return origin + radius * QPointF(std::sin(angle), std::cos(angle));
}

double Sector::degreesFor(double length) const
{
    return qRadiansToDegrees(length / midRadius());
}

Sector Sector::shrunk(double margin) const
{
    // The margin becomes an angle at the middle radius, so the sides move in by slightly less than
    // it at the inner arc and slightly more at the outer one.
    return {origin, inner + margin, outer - margin, from + degreesFor(margin), to - degreesFor(margin)};
}

QPolygonF Sector::outline() const
{
    constexpr int kSteps = 16;
    QPolygonF points;
    for (int step = 0; step <= kSteps; ++step)
        points << at(outer, std::lerp(from, to, double(step) / kSteps));
    // Going back in the opposite direction keeps the polygon from crossing itself.
    for (int step = kSteps; step >= 0; --step)
        points << at(inner, std::lerp(from, to, double(step) / kSteps));
    return points;
}

QPointF TableLayout::polar(double radius, double degrees) const
{
    return Sector{fanCentre}.at(radius, degrees);
}

double TableLayout::edgeAngle(double radius) const
{
    // The dealer's edge is y = 0, where radius * cos(angle) equals the centre's distance behind
    // it. For the felt's radius that is acos(30 / 182), about 80.5 degrees. The radius must be at
    // least that distance.
    return qRadiansToDegrees(std::acos(-fanCentre.y() / radius));
}

QRectF TableLayout::feltBounds() const
{
    return {-feltRadius, 0, 2 * feltRadius, feltRadius + fanCentre.y()};
}

Sector TableLayout::wedge(SeatNumber seat) const
{
    constexpr std::array kStepsFromMiddle{0, -2, -1, 1, 2};
    const int steps = kStepsFromMiddle.at(seat - 1);
    const double width = steps == 0 ? ownWedgeAngle : otherWedgeAngle;
    // The angle from the middle to the wedge's outer side. One step away it is 17 + 1.2 + 22.5 =
    // 40.7, so seat 3 runs from -40.7 to -18.2 and seat 4 from 18.2 to 40.7.
    const double far = ownWedgeAngle / 2 + std::abs(steps) * (wedgeGapAngle + otherWedgeAngle);
    const double from = steps < 0 ? -far : far - width;
    return {fanCentre, rowEdges.front(), rowEdges.back(), from, from + width};
}

Sector TableLayout::spot(BetLine line, SeatNumber seat) const
{
    const Cell cell = cellOf(line);
    const Sector whole = wedge(seat);
    const double width = (whole.to - whole.from) / cell.columns;
    const double from = whole.from + cell.column * width;
    return {fanCentre, rowEdges.at(cell.row), rowEdges.at(cell.row + 1), from, from + width};
}

Sector TableLayout::words(BetLine line, SeatNumber seat) const
{
    Sector area = spot(line, seat);
    const double room = area.degreesFor(chipRoom(line, seat));
    area.to -= room;
    // A spot that fills its whole row gives up the same room on the left, which keeps its words
    // centred. Narrower spots can spare only a small gap there.
    area.from += cellOf(line).columns == 1 ? room : area.degreesFor(chipRadius / 2);
    return area;
}

QPointF TableLayout::chipPoint(BetLine line, SeatNumber seat) const
{
    const Sector area = spot(line, seat);
    return polar(area.midRadius() - chipRadius / 4, area.to - area.degreesFor(chipRoom(line, seat) / 2));
}

QPointF TableLayout::seatPoint(SeatNumber seat) const
{
    return polar((rowEdges.back() + feltRadius) / 2, wedge(seat).midAngle());
}

QPointF TableLayout::payoutPoint(SeatNumber seat) const
{
    // Spread a little wider than the wedges, to stay clear of the hands' totals.
    return polar(rowEdges.front() - 1.6 * chipRadius, wedge(seat).midAngle() * 1.06);
}

QPointF TableLayout::collectionPoint() const
{
    return {0, cardsTop + 1.5 * chipRadius};
}

std::optional<QPointF> TableLayout::placePoint(const ChipPlace& place) const
{
    if (place == collectionPlace())
        return collectionPoint();
    if (place == trayPlace())
        return tray.center();

    // The other names end in the seat's digit. Anything else there, or an empty name, converts to
    // 0 and is turned away.
    const SeatNumber seat = place.right(1).toInt();
    if (seat < 1 || seat > kSeatCount)
        return std::nullopt;
    if (const auto line = betLineNamed(place.chopped(1)))
        return chipPoint(*line, seat);
    if (place == seatPlace(seat))
        return seatPoint(seat);
    if (place == payoutPlace(seat))
        return payoutPoint(seat);
    return std::nullopt;
}

QRectF TableLayout::cardRect(CardSlot slot) const
{
    // Both third cards lie outermost, so that a round of four cards is symmetrical.
    constexpr std::array kColumns{-2, -1, -3, 1, 2, 3};
    const int column = kColumns.at(slot);
    // Column -2 is one card and one gap beyond the innermost, so its near edge is 6 + 22.2 = 28.2
    // from the middle and its left side is at -49.2.
    const double nearEdge = handsGap / 2 + (std::abs(column) - 1) * (cardSize.width() + kCardGap);
    return {{column < 0 ? -nearEdge - cardSize.width() : nearEdge, cardsTop}, cardSize};
}

QRectF TableLayout::handRect(CardSlot slot) const
{
    const QRectF cards = slot < BankerFirst ? cardRect(PlayerSecond) | cardRect(PlayerThird)
                                            : cardRect(BankerFirst) | cardRect(BankerThird);
    return cards.adjusted(-kCardGap, -kCardGap, kCardGap, kCardGap);
}

/// How much of a spot's length, at its right end, is kept clear for chips.
double TableLayout::chipRoom(BetLine line, SeatNumber seat) const
{
    // At another seat this keeps 8.584 clear in a shared row and 13.32 in a row with a single
    // spot.
    const double margin = chipRadius * (seat == kLocalSeat ? 0.8 : 0.32);
    return 2 * chipRadius + (cellOf(line).columns == 1 ? 5 * margin : margin);
}
