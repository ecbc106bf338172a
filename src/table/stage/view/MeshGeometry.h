#pragma once

#include <QQuick3DGeometry>
#include <QtQmlIntegration/qqmlintegration.h>

class Mesh;

/// Hands a generated mesh to the renderer.
class MeshGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QQuick3DGeometry::QQuick3DGeometry;

protected:
    void setMesh(const Mesh& mesh);
};
