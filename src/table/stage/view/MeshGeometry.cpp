/*
 * Turns a mesh into the vertex and index buffers of a Qt Quick 3D geometry and measures its
 * bounds. Each call to setMesh() replaces the whole geometry, so a subclass may call it as often
 * as its mesh changes.
 */
#include "table/stage/view/MeshGeometry.h"

#include "table/stage/mesh/Mesh.h"

namespace {

// Copies the values' raw bytes, so the buffer does not depend on the mesh living on. T must be
// plain data.
template <class T>
QByteArray bytesOf(const QList<T>& values)
{
    return {reinterpret_cast<const char*>(values.constData()), values.size() * qsizetype(sizeof(T))};
}

} // namespace

void MeshGeometry::setMesh(const Mesh& mesh)
{
    // The renderer refuses an empty buffer, so nothing is drawn as a triangle without area.
    if (mesh.indices().isEmpty())
        return setMesh(Mesh().addFace({{}, {}, {}}));

    // Starting from a real vertex, not from zero, keeps the origin out of the bounds of a mesh
    // that lies elsewhere.
    QVector3D low = mesh.vertices().front().position;
    QVector3D high = low;
    for (const Mesh::Vertex& vertex : mesh.vertices()) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], vertex.position[axis]);
            high[axis] = std::max(high[axis], vertex.position[axis]);
        }
    }

    // Without this, each call would add the five attributes again.
    clear();
    setStride(sizeof(Mesh::Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Mesh::Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Mesh::Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Mesh::Vertex, uv), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Mesh::Vertex, tint), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setVertexData(bytesOf(mesh.vertices()));
    setIndexData(bytesOf(mesh.indices()));
    setBounds(low, high);
    update();
}
