#include "table/stage/mesh/Surfaces.h"

#include "table/stage/layout/TableLayout.h"

#include <QtMath>

#include <utility>

namespace {

constexpr float kAboveCloth = 0.15F;
constexpr QVector3D kRoomCentre{0, kFloorLevel, 170};
constexpr QVector3D kRoomRadii{700, 0, 390};
constexpr float kRoomHalfAngle = 100;

/// A surface whose light is painted; `vertex` places and tints each point of its grid.
Mesh paintedSheet(int columns, int rows, const std::function<Mesh::Vertex(float u, float v)>& vertex)
{
    const auto unit = [](float u, float v) { return QVector3D(u, v, 0); };
    return Mesh::sheet(columns, rows, unit, {}).edit([&](Mesh::Vertex& corner) {
        corner = vertex(corner.position.x(), corner.position.y());
    });
}

Sector ownCloth()
{
    Sector area = kStageLayout.wedge(kLocalSeat).shrunk(-1.4);
    area.inner -= 12;
    area.outer = kStageLayout.feltRadius + 0.5;
    return area;
}

/// The part of a sector that is in front of the dealer's edge, under a picture of `bounds`.
Mesh cloth(const Sector& area, int columns, const QRectF& bounds)
{
    return paintedSheet(columns, 1, [&](float u, float v) -> Mesh::Vertex {
        const double angle = std::lerp(area.from, area.to, double(u));
        const double edge = -area.origin.y() / std::cos(qDegreesToRadians(angle));
        const QPointF point = area.at(std::max(v > 0 ? area.inner : area.outer, edge), angle);
        const QPointF inside = point - bounds.topLeft();
        return {onFelt(point), {}, {float(inside.x() / bounds.width()), float(inside.y() / bounds.height())}};
    });
}

QVector3D roomEdge(float degrees)
{
    const float angle = qDegreesToRadians(degrees);
    return kRoomCentre + kRoomRadii * QVector3D(std::sin(angle), 0, -std::cos(angle));
}

QVector4D grey(float level)
{
    return {level, level, level, 1};
}

/// The point `share` of the way round a chip, showing its picture at `inset` times the radius. The
/// picture is that of one kind, from 0 to 1 across.
Mesh::Vertex chipRim(float share, float height, float inset, float light)
{
    const QPointF outwards = Sector{}.at(1, 360 * share);
    return {onFelt(outwards * kStageLayout.chipRadius, height),
            {},
            QVector2D(QPointF(0.5, 0.5) + outwards * inset / 2),
            grey(light)};
}

/// How light a chip's edge is at its foot and at its top.
constexpr std::pair kEdgeLight{0.42F, 0.95F};

/// The edge takes its stripes from the rim of the face, and `light` rises from its foot to its top.
Mesh chipEdge(int sides, float foot, float top)
{
    return paintedSheet(sides, 1, [&](float u, float v) {
        return chipRim(u, v * kChipHeight, 0.93F, std::lerp(foot, top, v));
    });
}

} // namespace

QRectF ownFeltBounds()
{
    return ownCloth().outline().boundingRect().adjusted(-1, -1, 1, 1);
}

Mesh ownFeltMesh()
{
    return cloth(ownCloth(), 12, ownFeltBounds());
}

Mesh otherFeltMesh()
{
    const Sector own = ownCloth();
    const double end = kStageLayout.edgeAngle(own.outer);
    const QRectF bounds = kStageLayout.feltBounds();
    Mesh mesh = cloth({own.origin, 0, own.inner, own.from, own.to}, 12, bounds);
    for (const auto& [from, to] : {std::pair(-end, own.from), std::pair(own.to, end)}) {
        // Cut where the own wedge has its corners, so that no crack opens beside it.
        mesh.add(cloth({own.origin, 0, own.inner, from, to}, 20, bounds));
        mesh.add(cloth({own.origin, own.inner, own.outer, from, to}, 20, bounds));
    }
    return mesh;
}

Mesh wallMesh()
{
    constexpr float kTiles = 9;
    // Above its picture the wall goes on as the picture's top row, into the dark.
    constexpr float kPictureHeight = 158;
    return paintedSheet(32, 2, [](float u, float v) -> Mesh::Vertex {
        const float fromMiddle = 2 * u - 1;
        return {roomEdge(fromMiddle * kRoomHalfAngle) + QVector3D(0, 2 * v * kPictureHeight, 0),
                {},
                {0.5F + fromMiddle * kTiles / 2, std::clamp(1 - 2 * v, 0.004F, 0.996F)},
                grey(v > 0.5F ? 0 : std::max(1 - 1.3F * std::abs(fromMiddle), 0.3F))};
    });
}

Mesh floorMesh()
{
    return paintedSheet(16, 8, [](float u, float v) -> Mesh::Vertex {
        const QVector3D point(std::lerp(-kRoomRadii.x(), kRoomRadii.x(), u), kFloorLevel,
                              std::lerp(260.F, kRoomCentre.z() - kRoomRadii.z(), v));
        // Dark in the table's shadow and in the corners, and lit in a ring between them.
        const float distance = std::hypot(point.x() * 0.8F, point.z() - 30);
        const float light = 1 - std::abs(distance - 220) / (distance < 220 ? 190.F : 420.F);
        return {point, {}, QVector2D(point.x(), point.z()) / kCarpetTile, grey(std::max(light, 0.25F))};
    });
}

Mesh cardFaceMesh()
{
    constexpr double kCorner = 1.7;
    const QSizeF size = kStageLayout.cardSize;
    QList<Mesh::Vertex> outline;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QPointF centre((quarter < 2 ? 1 : -1) * (size.width() / 2 - kCorner),
                             (quarter % 3 == 0 ? 1 : -1) * (size.height() / 2 - kCorner));
        for (int step = 0; step <= 3; ++step) {
            const QPointF point = Sector{centre}.at(kCorner, quarter * 90 + step * 30);
            outline.append({onFelt(point),
                            {},
                            {float(0.5 + point.x() / size.width()), float(0.5 + point.y() / size.height())}});
        }
    }
    return Mesh().addFace(outline);
}

Mesh cardBackMesh()
{
    return cardFaceMesh().turn(180, {0, 0, 1});
}

Mesh chipMesh()
{
    constexpr int kSides = 20;
    QList<Mesh::Vertex> top;
    for (int side = 0; side < kSides; ++side)
        top.append(chipRim(float(side) / kSides, kChipHeight, 0.97F, 1));
    return chipEdge(kSides, kEdgeLight.first, kEdgeLight.second).addFace(top).edit([](Mesh::Vertex& vertex) {
        vertex.uv /= QVector2D(kChipKinds, 1);
    });
}

Mesh coveredChipsMesh()
{
    return chipEdge(kCoveredChipSides, 0, 1).edit([](Mesh::Vertex& vertex) {
        vertex.tint = {vertex.tint.x(), kEdgeLight.first, kEdgeLight.second, 1.F / kCoveredChipSides};
    });
}

Mesh wash(const QPolygonF& outline, QVector4D tint)
{
    const auto corner = [&](qsizetype index) -> Mesh::Vertex {
        return {onFelt(outline[index], kAboveCloth), {}, {}, tint};
    };
    const qsizetype last = outline.size() - 1;
    Mesh mesh;
    for (qsizetype index = 0; index < last / 2; ++index)
        mesh.addFace({corner(index), corner(index + 1), corner(last - index - 1), corner(last - index)});
    return mesh;
}

Mesh halo(const QPolygonF& outline, QVector4D tint, float reach)
{
    const int count = int(outline.size());
    const auto corner = [&](int index) { return onFelt(outline[(index + count) % count], kAboveCloth); };
    return paintedSheet(count, 1, [&](float u, float v) -> Mesh::Vertex {
        const int index = qRound(u * float(count));
        if ((v > 0) == (reach > 0))
            return {corner(index), {}, {}, tint};
        const QVector3D along = (corner(index + 1) - corner(index)).normalized() +
                                (corner(index) - corner(index - 1)).normalized();
        const QVector3D outwards = QVector3D(-along.z(), 0, along.x()) * 2 / along.lengthSquared();
        return {corner(index) + outwards * reach, {}, {}, {}};
    });
}
