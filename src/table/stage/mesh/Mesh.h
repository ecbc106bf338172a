#pragma once

#include <QColor>
#include <QList>
#include <QMatrix4x4>
#include <QRectF>
#include <QVector2D>

#include <array>
#include <functional>

/// How a surface takes the light.
struct Finish {
    QColor colour = Qt::white;
    /// 0 is cloth, 1 is polished metal.
    float gloss = 0;
};

/// A triangle mesh, put together from a few kinds of generated surface. Every operation returns the
/// mesh, so that a part reads as one recipe.
class Mesh {
public:
    struct Vertex {
        QVector3D position;
        /// Zero on a surface whose light is already painted.
        QVector3D normal;
        QVector2D uv;
        /// Red, green and blue, then the gloss of a lit surface or the opacity of a painted one.
        QVector4D tint{1, 1, 1, 1};
    };

    /// One cross-section of a body that stands along the y axis.
    struct Ring {
        float y;
        float halfWidth;
        float halfDepth;
        float z = 0;
    };

    /// A lit sheet through point(u, v), both from 0 to 1. Seen from its front, u runs right and v up.
    static Mesh sheet(int columns, int rows, const std::function<QVector3D(float u, float v)>& point,
                      Finish finish);

    /// A lit body through the rings, lowest first, with `smoothing` curved steps between each two.
    static Mesh body(const QList<Ring>& rings, Finish finish, int sides = 12, int smoothing = 1);
    static Mesh ball(QVector3D centre, QVector3D radii, Finish finish, int sides = 12);

    /// A lit, round-ended tube along a path; w is the radius at each point.
    static Mesh tube(const QList<QVector4D>& path, Finish finish, int sides = 6);

    /// A lit block with flat faces, from its bottom and its top, both counter-clockwise from above.
    static Mesh block(const std::array<QVector3D, 4>& bottom, const std::array<QVector3D, 4>& top,
                      Finish finish);
    static Mesh box(QVector3D low, QVector3D high, Finish finish);

    /// Adds a flat face; its corners run counter-clockwise as seen from the front.
    Mesh& addFace(const QList<Vertex>& corners);
    Mesh& add(const Mesh& other);

    Mesh& transform(const QMatrix4x4& matrix);
    Mesh& move(QVector3D offset);
    Mesh& turn(float degrees, QVector3D axis);
    Mesh& edit(const std::function<void(Vertex&)>& change);

    /// The mirror image across x = 0.
    Mesh mirrored() const;

    const QList<Vertex>& vertices() const { return vertices_; }
    const QList<quint32>& indices() const { return indices_; }

private:
    QList<Vertex> vertices_;
    QList<quint32> indices_;
};

QVector4D tintOf(const QColor& colour, float fourth);

/// A point of the felt's layout in the room, where the felt is the plane y = 0.
inline QVector3D onFelt(QPointF point, float height = 0)
{
    return {float(point.x()), height, float(point.y())};
}

/// The point of `area` that lies `u` across and `v` down.
inline QVector2D within(const QRectF& area, double u, double v)
{
    return QVector2D(area.topLeft() + QPointF(u * area.width(), v * area.height()));
}
