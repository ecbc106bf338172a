/*
 * Builds the mesh of one chosen part of the stage, once, and hands it to the renderer through
 * setMesh(). generate() picks the builder by part, and mirroring is applied to whatever it
 * returns.
 */
#include "table/stage/view/StageGeometry.h"

#include "table/stage/dealer/DealerLook.h"
#include "table/stage/dealer/DealerMeshes.h"
#include "table/stage/mesh/Furniture.h"
#include "table/stage/mesh/Surfaces.h"

void StageGeometry::componentComplete()
{
    // By now QML has set the initial properties, so part, look and mirroring hold their intended
    // values.
    MeshGeometry::componentComplete();
    setMesh(mirrored_ ? generate().mirrored() : generate());
}

Mesh StageGeometry::generate() const
{
    const DealerLook& dealer = DealerLook::of(look_);
    switch (part_) {
    case Wall: return wallMesh();
    case Floor: return floorMesh();
    case Furniture: return furnitureMesh(look_);
    case OwnFelt: return ownFeltMesh();
    case OtherFelt: return otherFeltMesh();
    case CardFace: return cardFaceMesh();
    case CardBack: return cardBackMesh();
    case Chip: return chipMesh();
    case CoveredChips: return coveredChipsMesh();
    case Torso: return DealerMeshes::torso(dealer);
    case Head: return DealerMeshes::head(dealer);
    case UpperArm: return DealerMeshes::upperArm(dealer);
    case Forearm: return DealerMeshes::forearm(dealer);
    case Palm: return DealerMeshes::palm(dealer);
    case Fingers: return DealerMeshes::fingers(dealer);
    }
    // Reached only by a value that no case names. The empty mesh is then drawn as setMesh()'s
    // triangle without area.
    return {};
}
