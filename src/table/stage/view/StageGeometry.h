/*
 * Carries the three choices that QML makes for a mesh: the part, the look and whether it is
 * mirrored. None of the properties has a change signal, so a binding that reads one is not told
 * when it changes.
 */
#pragma once

#include "table/stage/view/MeshGeometry.h"

/// One of the card room's fixed meshes, for a table's look or a dealer's.
class StageGeometry : public MeshGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Part part MEMBER part_ FINAL)
    Q_PROPERTY(int look MEMBER look_ FINAL)
    Q_PROPERTY(bool mirrored MEMBER mirrored_ FINAL)

public:
    using MeshGeometry::MeshGeometry;

    enum Part {
        Wall,
        Floor,
        Furniture,
        OwnFelt,
        OtherFelt,
        CardFace,
        CardBack,
        Chip,
        CoveredChips,
        Torso,
        Head,
        UpperArm,
        Forearm,
        Palm,
        Fingers
    };
    Q_ENUM(Part)

private:
    // QML calls this once the initial properties are set, so all three are known by then.
    void componentComplete() override;
    Mesh generate() const;

    Part part_ = Wall;
    int look_ = 0;
    bool mirrored_ = false;
};
