/*
 * Builds the table, chip tray, shoe and discard holder as one mesh. Curved parts are profiles
 * swept along the felt's edge, and the rest are boxes, slanted blocks and turned bodies. Positions
 * come from the stage layout and from the shared points for the shoe's mouth and the discards, so
 * the furniture lines up with the cards, the chips and the dealer's hands. Small parts are
 * modelled around their own origin and moved into place last.
 */
#include "table/stage/mesh/Furniture.h"

#include "table/stage/layout/TableLayout.h"
#include "table/stage/layout/TableLook.h"
#include "table/stage/mesh/Surfaces.h"
#include "table/stage/paint/Paint.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Finish kBrass{Paint::kGold, 0.9F};
constexpr Finish kLacquer{QColor(0x1A, 0x16, 0x1C), 0.5F};
constexpr Finish kPaper{Paint::kIvory};
constexpr float kBoardDepth = 7;

/// Runs a profile round the table's curve. Each point is how far outside the felt it lies, and how
/// high; the outermost comes first.
Mesh moulding(const QList<QPointF>& profile, Finish finish)
{
    const int last = int(profile.size()) - 1;
    const auto point = [&](float u, float v) {
        // At v = 1 the index would be the last point, which has no next one to blend with, so it
        // is held one lower. With eight points, v = 0.5 gives 3.5, halfway between points 3 and 4.
        const int index = std::min(int(v * float(last)), last - 1);
        const QPointF here =
            profile[index] + (profile[index + 1] - profile[index]) * (v * float(last) - float(index));
        const double radius = kStageLayout.feltRadius + here.x();
        // The end angle is worked out for each radius, so that every line of the profile stops at
        // the dealer's edge. One angle for all would leave the ends slanted.
        return onFelt(kStageLayout.polar(radius, (2 * u - 1) * kStageLayout.edgeAngle(radius)),
                      float(here.y()));
    };
    return Mesh::sheet(56, last, point, finish);
}

Mesh dealersBoard(const TableLook& look, float rim, float railHeight)
{
    const float end = float(kStageLayout.feltRadius) + rim;
    // Modelled at the right end only; the mirrored copy added below makes the left one.
    Mesh post = Mesh::box({end - rim - 3, -16, -kBoardDepth}, {end, railHeight, 0.5F},
                          {look.wood.lighter(115), 0.3F});
    post.add(Mesh::box({end - rim - 3.4F, -16, 0}, {end, railHeight + 0.3F, 1.6F}, kBrass));
    return Mesh::box({-end, -16, -kBoardDepth}, {end, 2, -0.6F}, {look.wood, 0.1F})
        .add(Mesh::box({-end, 0, -0.6F}, {end, 2.1F, 0}, {Paint::kGold.darker(130)}))
        .add(post)
        .add(post.mirrored());
}

/// The first table: one broad rail of polished wood on turned legs.
Mesh classicTable(const TableLook& look)
{
    Mesh table =
        moulding({{11, -16}, {14, -4}, {15, 0.5}, {13.6, 3.8}, {10.5, 5.2}, {6, 5.2}, {2.8, 4}, {1.4, 1.6}},
                 {look.rail, 0.45F});
    // The streaks scale the tint by between 0.84 and 1.16. This must come before the other parts
    // are added, or the brass, the board and the legs would be streaked as well.
    table.edit([](Mesh::Vertex& vertex) {
        const float grain = 1 + 0.16F * std::sin(vertex.position.x() * 0.11F + vertex.position.y() * 2.3F);
        vertex.tint *= QVector4D(grain, grain, grain, 1);
    });
    table.add(moulding({{8.6, 5.3}, {7.9, 5.3}}, {Paint::kGold.darker(125)}));
    table.add(moulding({{1.6, 1.5}, {0.7, 1.7}, {-0.2, 0}}, kBrass)).add(dealersBoard(look, 13, 5.4F));
    const Mesh leg =
        Mesh::body({{kFloorLevel, 6, 6}, {kFloorLevel + 8, 4, 4}, {-40, 8, 8}, {-28, 5, 5}, {-16, 9, 9}},
                   {look.wood, 0.4F}, 8);
    // Each leg is a moved copy, which leaves the shared one at its origin for the next angle.
    for (const double angle : {-72, -28, 28, 72})
        table.add(Mesh(leg).move(onFelt(kStageLayout.polar(kStageLayout.feltRadius, angle))));
    return table;
}

/// Every other table: a wooden track with brass coasters inside a padded armrest, on a plinth.
Mesh paddedTable(const TableLook& look)
{
    Mesh table =
        moulding({{17, -16}, {21, -3}, {21.5, 2}, {19.8, 5.6}, {16, 7}, {12.4, 6.2}, {10.2, 3.8}, {9.6, 1}},
                 {look.rail, 0.28F});
    table.add(moulding({{10, 1}, {1, 1}}, {look.wood, 0.2F}))
        .add(moulding({{1.2, 1}, {0.5, 1.3}, {-0.2, 0}}, kBrass))
        .add(moulding({{-4, kFloorLevel}, {-10, kFloorLevel + 10}, {-10, -16}}, {look.wood.darker(170)}))
        .add(dealersBoard(look, 19.5F, 7.2F));
    // The profile rises to a rim at 1.7 and dips to 1.3 inside it, where a dark disc closes the
    // middle.
    Mesh coaster = Mesh::body({{1, 3.9F, 3.9F}, {1.7F, 3.5F, 3.5F}, {1.3F, 2.9F, 2.9F}}, kBrass);
    coaster.add(Mesh::body({{1.3F, 3, 3}, {1.31F, 0, 0}}, {kLacquer.colour}));
    for (SeatNumber seat = 1; seat <= kSeatCount; ++seat) {
        // The coaster stands at the right side of each wedge. The local seat's is moved on by 0.6,
        // half of the gap of 1.2 between wedges.
        const double angle = kStageLayout.wedge(seat).to + (seat == kLocalSeat ? 0.6 : 0);
        table.add(Mesh(coaster).move(onFelt(kStageLayout.polar(kStageLayout.feltRadius + 5.4, angle))));
    }
    // Seat 2 is the leftmost, and no other wedge puts a coaster on its left side. This makes six
    // coasters for five seats.
    const double firstAngle = kStageLayout.wedge(2).from;
    return table.add(coaster.move(onFelt(kStageLayout.polar(kStageLayout.feltRadius + 5.4, firstAngle))));
}

/// Chips standing on edge in a row along z: the upper half of each, with its ivory mark.
Mesh chipRoll(const QColor& colour, int chips)
{
    constexpr int kFacets = 5;
    constexpr float kRadius = 3.1F;
    constexpr float kThickness = 1.1F;
    // Edge 0 points to the left and edge 5 to the right, passing over the top in steps of 36
    // degrees.
    const auto outwards = [](int facet) {
        const float angle = std::numbers::pi_v<float> * float(facet) / kFacets;
        return QVector3D(-std::cos(angle), std::sin(angle), 0);
    };
    Mesh roll;
    for (int chip = 0; chip < chips; ++chip) {
        const QVector3D back(0, 0, float(chip) * kThickness);
        const QVector3D front = back + QVector3D(0, 0, kThickness);
        for (int facet = 0; facet < kFacets; ++facet) {
            // Exactly one facet of each chip is ivory, and it moves on by two from chip to chip.
            // In a roll of seven the first three marks are on facets 2, 4 and 1, so the marks do
            // not form a stripe.
            const QColor paint = (chip * 2 + chips) % kFacets == facet ? Paint::kIvory : colour;
            const auto corner = [&](QVector3D centre, int edge, int shade) {
                return Mesh::Vertex{
                    centre + outwards(edge) * kRadius, outwards(edge), {}, tintOf(paint.darker(shade), 0.1F)};
            };
            // Each chip is darker at the back than at the front, and that break in shade shows
            // where one chip ends and the next begins.
            roll.addFace({corner(back, facet, 140), corner(front, facet, 100), corner(front, facet + 1, 100),
                          corner(back, facet + 1, 140)});
        }
    }
    QList<Mesh::Vertex> face;
    // The edges are taken backwards so that the cap's corners run anticlockwise when seen from the
    // front, as those of the facets do from outside.
    for (int edge = kFacets; edge >= 0; --edge)
        face.append({outwards(edge) * kRadius + QVector3D(0, 0, float(chips) * kThickness),
                     {0, 0, 1},
                     {},
                     tintOf(colour, 0)});
    return roll.addFace(face);
}

Mesh chipTray()
{
    const QRectF area = kStageLayout.tray;
    const auto slab = [](const QRectF& rect, float height, Finish finish) {
        return Mesh::box(onFelt(rect.topLeft()), onFelt(rect.bottomRight(), height), finish);
    };
    Mesh tray = slab(area, 1, {Paint::kGold.darker(115), 0.3F});
    // The dark inset stands 0.1 higher than the gilt, since two surfaces at the same height would
    // flicker.
    tray.add(slab(area.adjusted(0.8, 0.8, -0.8, -0.8), 1.1F, {kLacquer.colour}));

    constexpr std::array<QRgb, 4> kColours{0x2B2D36, 0x23935C, 0xC8372F, 0x3468C4};
    // Ten chips are 11 long. Starting 1 inside the tray's edge they end at 13.5, just within the
    // dark inset, which ends at 13.7, so a longer roll would not fit.
    constexpr std::array kChipsInRoll{7, 9, 10, 9, 10, 8, 9, 6};
    // The eight rolls share 57, or 7.125 each. A roll is 6.2 wide, which leaves a narrow gap
    // between neighbours.
    const double pitch = (area.width() - 3) / kChipsInRoll.size();
    for (size_t roll = 0; roll < kChipsInRoll.size(); ++roll) {
        const QPointF start(area.left() + 1.5 + pitch * (double(roll) + 0.5), area.top() + 1);
        // The colours mirror around the middle: rolls 0 and 7 share the first, and rolls 3 and 4
        // the last.
        tray.add(
            chipRoll(kColours.at(std::min(roll, 7 - roll)), kChipsInRoll.at(roll)).move(onFelt(start, 1.1F)));
    }
    return tray;
}

/// A card's back over four corners, the first of them its bottom left.
Mesh cardBack(const std::array<QVector3D, 4>& corners)
{
    // The picture's second coordinate grows downwards, so the bottom corners take 1 and the top
    // corners 0.
    return Mesh().addFace({{corners[0], {}, within(kCardBackArea, 0, 1)},
                           {corners[1], {}, within(kCardBackArea, 1, 1)},
                           {corners[2], {}, within(kCardBackArea, 1, 0)},
                           {corners[3], {}, within(kCardBackArea, 0, 0)}});
}

/// A slanted slice of the shoe, between two points of its length; its mouth faces -x.
Mesh shoeSlice(float from, float to, float near, float far, float height, Finish finish)
{
    // The top is shifted in proportion to the height, so slices of different heights have the same
    // slope and stand flush against each other.
    const float slant = height * 0.62F;
    return Mesh::block({{{from, 0, near}, {to, 0, near}, {to, 0, far}, {from, 0, far}}},
                       {{{from + slant, height, near},
                         {to + slant, height, near},
                         {to + slant, height, far},
                         {from + slant, height, far}}},
                       finish);
}

Mesh shoe()
{
    constexpr float kHalf = 7.4F;
    Mesh shoe = shoeSlice(22, 27, kHalf, -kHalf, 11.6F, kLacquer);
    // Ten slices, each 2 long, fill the length from 2 to 22, where the block behind them begins.
    // Alternating shades tell them apart.
    for (int pack = 0; pack < 10; ++pack) {
        const float from = 2 + 2 * float(pack);
        shoe.add(
            shoeSlice(from, from + 2, kHalf, -kHalf, 10.4F, {kPaper.colour.darker(pack % 2 ? 122 : 104)}));
    }
    // Each value is the wall's face with the greater z, and the wall is 1 thick. The two walls
    // thus lie directly against the cards' sides at 7.4 and -7.4.
    for (const float side : {kHalf + 1, -kHalf}) {
        shoe.add(shoeSlice(0, 28, side, side - 1, 8.6F, {QColor(0x5A, 0x12, 0x1C), 0.6F}))
            .add(shoeSlice(0, 28, side + 0.2F, side - 1.2F, 0.7F, kBrass).move({5.2F, 8.4F, 0}))
            .add(shoeSlice(-0.6F, 0.4F, side + 0.2F, side - 1.2F, 11.4F, kBrass));
    }
    // The card back at the end of this chain leans almost as the packs do and lies a little more
    // than 1 in front of the first, so it shows at the mouth.
    shoe.add(shoeSlice(0, 4, kHalf + 1, -kHalf - 1, 1.2F, kBrass).move({6.4F, 10.4F, 0}))
        .add(Mesh::box({-4, 0, -kHalf - 1.4F}, {29, 0.7F, kHalf + 1.6F}, kLacquer))
        .add(cardBack(
            {{{7.2F, 10.2F, -kHalf}, {1.2F, 0.8F, -kHalf}, {1.2F, 0.8F, kHalf}, {7.2F, 10.2F, kHalf}}}));
    // The turn has to come before the move, as it is meant to swing the shoe around its own origin
    // and not around the table's.
    return shoe.turn(22, {0, 1, 0}).move({kShoeMouth.x() + 2, 0, kShoeMouth.z() - 1});
}

Mesh discardHolder()
{
    // The paper block ends a little below the discard point, so raising that point makes the pile
    // higher. The card back lies another 0.1 above the block to stay visible.
    const float top = kDiscards.y() - 0.6F;
    return Mesh::box({-9.6F, 0, -6.8F}, {9.6F, 1, 6.8F}, kBrass)
        .add(Mesh::box({-9.6F, 1, -6.8F}, {9.6F, 8, -5.9F}, {QColor(0x5A, 0x12, 0x1C), 0.6F}))
        .add(Mesh::box({-8, 1, -5.6F}, {8, top, 5.6F}, kPaper))
        .add(
            cardBack({{{-8, 0, -5.6F}, {-8, 0, 5.6F}, {8, 0, 5.6F}, {8, 0, -5.6F}}}).move({0, top + 0.1F, 0}))
        .move({kDiscards.x(), 0, kDiscards.z()});
}

} // namespace

// The parts already stand in the table's coordinates, so they only need to be joined. Only the
// table itself depends on the look; tray, shoe and holder are the same for all.
Mesh furnitureMesh(int tableLook)
{
    const TableLook& look = TableLook::of(tableLook);
    return (tableLook == 0 ? classicTable(look) : paddedTable(look))
        .add(chipTray())
        .add(shoe())
        .add(discardHolder());
}
