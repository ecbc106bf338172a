#pragma once

#include "table/stage/TablePresentation.h"
#include "table/stage/view/MeshGeometry.h"

/// What is laid over the cloth as a round goes on: the glow of the winning spots and of the better
/// hand, and the shadows of the piles and the cards.
class FeltLights : public MeshGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TablePresentation* presentation MEMBER presentation_ FINAL)

public:
    using MeshGeometry::MeshGeometry;

private:
    void componentComplete() override;
    void rebuildSoon();
    void rebuild();

    Mesh spotGlows() const;
    Mesh handGlows() const;
    Mesh shadows() const;

    QPointer<TablePresentation> presentation_;
    bool stale_ = false;
};
