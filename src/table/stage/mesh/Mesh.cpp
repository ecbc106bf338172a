/*
 * Builds indexed triangle lists from generated surfaces. The curved shapes each reduce to a
 * function from (u, v) to a point, which sheet() samples on a grid, while flat ones go through
 * addFace(). Both wind their triangles counter-clockwise as seen from the front, and that order
 * has to survive later edits. Moves and turns rewrite the vertices through edit() and leave the
 * indices alone; mirroring has to reverse the indices as well.
 */
#include "table/stage/mesh/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The Catmull-Rom curve through the points, at `share` of the way from the first to the last.
QVector4D along(const QList<QVector4D>& points, float share)
{
    const int last = int(points.size()) - 1;
    const float place = std::clamp(share, 0.F, 1.F) * float(last);
    // A share of 1 stays in the last stretch with t = 1 instead of starting one past the end. With
    // four points, a share of 0.5 gives place 1.5, so index 1 and t 0.5.
    const int index = std::min(int(place), last - 1);
    const float t = place - float(index);
    const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    return at(0) + 0.5F * t *
                       (at(1) - at(-1) +
                        t * (2 * at(-1) - 5 * at(0) + 4 * at(1) - at(2) +
                             t * (3 * (at(0) - at(1)) + at(2) - at(-1))));
}

/// QVector3D::normalized() gives up on short vectors, which differences of near points are.
QVector3D direction(QVector3D vector)
{
    const float length = vector.length();
    return length > 0 ? vector / length : QVector3D(0, 1, 0);
}

} // namespace

QVector4D tintOf(const QColor& colour, float fourth)
{
    return {colour.redF(), colour.greenF(), colour.blueF(), fourth};
}

Mesh Mesh::sheet(int columns, int rows, const std::function<QVector3D(float, float)>& point, Finish finish)
{
    // Half the span of the differences that give the normal. u is not clamped, so `point` is also
    // called slightly below 0 and above 1 and must go on smoothly there.
    constexpr float kStep = 0.004F;
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float u = float(column) / float(columns);
            const float v = float(row) / float(rows);
            // The normal is taken just inside the sheet, where a pole still has a direction.
            const float inside = std::clamp(v, kStep, 1 - kStep);
            const QVector3D normal =
                QVector3D::crossProduct(point(u + kStep, inside) - point(u - kStep, inside),
                                        point(u, inside + kStep) - point(u, inside - kStep));
            mesh.vertices_.append({point(u, v), direction(normal), {}, tintOf(finish.colour, finish.gloss)});
            if (row < rows && column < columns) {
                // Each point but those of the last row and column starts a cell of two triangles.
                // With 2 columns a row has 3 points, so cell 0 becomes 0, 1, 4 and 0, 4, 3.
                const auto here = quint32(mesh.vertices_.size() - 1);
                const auto above = here + quint32(columns) + 1;
                mesh.indices_.append({here, here + 1, above + 1, here, above + 1, above});
            }
        }
    }
    return mesh;
}

Mesh Mesh::body(const QList<Ring>& rings, Finish finish, int sides, int smoothing)
{
    QList<QVector4D> profile;
    // Packs a ring so that along() curves all four values at once: x is the half width, z the half
    // depth and w the shift along z.
    for (const Ring& ring : rings)
        profile.append({ring.halfWidth, ring.y, ring.halfDepth, ring.z});
    const auto point = [&](float u, float v) {
        const QVector4D ring = along(profile, v);
        // Runs from -pi to pi, which puts the seam at the back and u = 0.5 at the front, towards
        // positive z.
        const float angle = (2 * u - 1) * kPi;
        return QVector3D(ring.x() * std::sin(angle), ring.y(), ring.w() + ring.z() * std::cos(angle));
    };
    return sheet(sides, int(rings.size() - 1) * smoothing, point, finish);
}

Mesh Mesh::ball(QVector3D centre, QVector3D radii, Finish finish, int sides)
{
    const auto point = [&](float u, float v) {
        // Shrinks to nothing at both poles, where a whole row of the grid falls on one point.
        const float ring = std::sin(v * kPi);
        return centre + radii * QVector3D(ring * std::sin(2 * kPi * u), -std::cos(v * kPi),
                                          ring * std::cos(2 * kPi * u));
    };
    return sheet(sides, sides * 2 / 3, point, finish);
}

Mesh Mesh::tube(const QList<QVector4D>& path, Finish finish, int sides)
{
    // Closes an end with a point of radius 0, set 0.8 radii beyond it: a radius of 2 gives a tip
    // 1.6 further on. The path needs at least two points to have a direction here.
    const auto tip = [](QVector4D end, QVector4D before) {
        return QVector4D(end.toVector3D() + direction((end - before).toVector3D()) * end.w() * 0.8F, 0);
    };
    QList<QVector4D> closed = path;
    closed.prepend(tip(path[0], path[1]));
    closed.append(tip(path.back(), path[path.size() - 2]));

    // One reference for the whole path keeps the tube from twisting.
    const QVector3D chord = direction((path.back() - path[0]).toVector3D());
    // The reference must not run along the path, or its cross product with `ahead` would vanish; a
    // path mostly along z therefore takes x.
    const QVector3D reference = std::abs(chord.z()) < 0.6F ? QVector3D(0, 0, 1) : QVector3D(1, 0, 0);
    const auto point = [&](float u, float v) {
        const QVector4D here = along(closed, v);
        const QVector3D ahead = direction((along(closed, v + 0.05F) - along(closed, v - 0.05F)).toVector3D());
        const QVector3D right = direction(QVector3D::crossProduct(ahead, reference));
        const QVector3D front = QVector3D::crossProduct(right, ahead);
        return here.toVector3D() + here.w() * (right * std::sin(2 * kPi * u) + front * std::cos(2 * kPi * u));
    };
    return sheet(sides, int(closed.size()) - 1, point, finish);
}

Mesh Mesh::block(const std::array<QVector3D, 4>& bottom, const std::array<QVector3D, 4>& top, Finish finish)
{
    Mesh mesh;
    const auto face = [&](const std::array<QVector3D, 4>& corners) {
        // Every face gets vertices of its own with one shared normal, which keeps the edges
        // between faces sharp.
        const QVector3D normal = QVector3D::normal(corners[0], corners[1], corners[2]);
        QList<Vertex> vertices;
        for (const QVector3D& corner : corners)
            vertices.append({corner, normal, {}, tintOf(finish.colour, finish.gloss)});
        mesh.addFace(vertices);
    };
    // The top and four sides are added, but no face for the bottom.
    face(top);
    for (size_t side = 0; side < 4; ++side)
        face({bottom.at(side), bottom.at((side + 1) % 4), top.at((side + 1) % 4), top.at(side)});
    return mesh;
}

Mesh Mesh::box(QVector3D low, QVector3D high, Finish finish)
{
    const auto level = [&](float y) -> std::array<QVector3D, 4> {
        return {
            {{low.x(), y, high.z()}, {high.x(), y, high.z()}, {high.x(), y, low.z()}, {low.x(), y, low.z()}}};
    };
    return block(level(low.y()), level(high.y()), finish);
}

Mesh& Mesh::addFace(const QList<Vertex>& corners)
{
    const auto first = quint32(vertices_.size());
    vertices_.append(corners);
    // Fans out from the first corner, so the face should be convex. Four corners give 0, 1, 2 and
    // 0, 2, 3.
    for (quint32 corner = first + 2; corner < quint32(vertices_.size()); ++corner)
        indices_.append({first, corner - 1, corner});
    return *this;
}

Mesh& Mesh::add(const Mesh& other)
{
    // The other mesh counts its vertices from 0, so its indices shift by the number already here.
    const auto first = quint32(vertices_.size());
    vertices_.append(other.vertices_);
    for (const quint32 index : other.indices_)
        indices_.append(first + index);
    return *this;
}

Mesh& Mesh::transform(const QMatrix4x4& matrix)
{
    // The inverse transpose keeps normals upright on their surface under uneven scaling, where the
    // matrix itself would tilt them. A zero normal stays zero.
    const QMatrix4x4 normals = matrix.inverted().transposed();
    return edit([&](Vertex& vertex) {
        vertex.position = matrix.map(vertex.position);
        vertex.normal = normals.mapVector(vertex.normal).normalized();
    });
}

Mesh& Mesh::move(QVector3D offset)
{
    return edit([&](Vertex& vertex) { vertex.position += offset; });
}

// Turns about the origin, not the middle of the mesh, so it matters whether move() comes before or
// after.
Mesh& Mesh::turn(float degrees, QVector3D axis)
{
    QMatrix4x4 matrix;
    matrix.rotate(degrees, axis);
    return transform(matrix);
}

Mesh& Mesh::edit(const std::function<void(Vertex&)>& change)
{
    std::ranges::for_each(vertices_, change);
    return *this;
}

Mesh Mesh::mirrored() const
{
    QMatrix4x4 mirror;
    mirror.scale(-1, 1, 1);
    Mesh image = *this;
    image.transform(mirror);
    // Mirroring flips the winding. Reversing the whole list turns each triangle round again, as in
    // 0, 1, 2 to 2, 1, 0, and only changes the order in which triangles are drawn.
    std::ranges::reverse(image.indices_);
    return image;
}
