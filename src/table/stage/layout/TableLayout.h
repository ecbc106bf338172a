#pragma once

#include "table/rules/Cards.h"
#include "table/rules/ChipPlace.h"

#include <QPolygonF>
#include <QRectF>

/// A slice of a ring. Angles are degrees: 0 points at the local player, and they grow to the right.
struct Sector {
    QPointF origin;
    double inner = 0;
    double outer = 0;
    double from = 0;
    double to = 0;

    double midRadius() const { return (inner + outer) / 2; }
    double midAngle() const { return (from + to) / 2; }
    QPointF at(double radius, double degrees) const;
    QPointF centre() const { return at(midRadius(), midAngle()); }

    /// The angle that `length` takes up along the middle of the slice.
    double degreesFor(double length) const;
    Sector shrunk(double margin) const;

    /// The outer arc from left to right, then the inner arc back; both have the same number of points.
    QPolygonF outline() const;
};

/// Where everything lies on the felt. The artwork, the tap areas and the chips all ask here.
///
/// The origin is the middle of the dealer's edge; x runs to the right and y towards the players. The
/// five seats' wedges fan out around one centre. The defaults are the 3D table's proportions.
struct TableLayout {
    QPointF fanCentre{0, -30};
    /// The radii that bound the four rows of spots, from the dealer outwards.
    std::array<double, 5> rowEdges{108, 123.5, 139.5, 154.5, 169};
    double feltRadius = 182;
    double ownWedgeAngle = 34;
    double otherWedgeAngle = 22.5;
    double wedgeGapAngle = 1.2;
    double chipRadius = 3.7;
    QSizeF cardSize{21, 29.4};
    double cardsTop = 19;
    double handsGap = 12;
    QRectF tray{-30, 1.5, 60, 13};

    QPointF polar(double radius, double degrees) const;

    /// The angle at which a circle around the fan's centre meets the dealer's edge.
    double edgeAngle(double radius) const;
    QRectF feltBounds() const;

    /// All seven spots of a seat. From left to right the seats are 2, 3, 1, 4 and 5.
    Sector wedge(SeatNumber seat) const;
    Sector spot(BetLine line, SeatNumber seat) const;

    /// The part of a spot that its words take up; its chips rest in what is left.
    Sector words(BetLine line, SeatNumber seat) const;
    QPointF chipPoint(BetLine line, SeatNumber seat) const;
    QPointF seatPoint(SeatNumber seat) const;
    QPointF payoutPoint(SeatNumber seat) const;
    QPointF collectionPoint() const;

    /// The point of any named place; nothing for a name that the table does not have.
    std::optional<QPointF> placePoint(const ChipPlace& place) const;

    QRectF cardRect(CardSlot slot) const;

    /// The box around the three cards of the hand to which the slot belongs.
    QRectF handRect(CardSlot slot) const;

private:
    double chipRoom(BetLine line, SeatNumber seat) const;
};

inline constexpr TableLayout kStageLayout{};
