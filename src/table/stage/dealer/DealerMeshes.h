#pragma once

#include "table/stage/mesh/Mesh.h"

struct DealerLook;

/// The dealer's rigid parts, each around the joint that it turns on.
namespace DealerMeshes {

/// Where the dealer's picture holds the clothes and the face. Its top left corner is white.
inline constexpr QRectF kClothesArea{0, 0, 0.6, 1};
inline constexpr QRectF kFaceArea{0.6, 0, 0.4, 0.667};

Mesh torso(const DealerLook& look);
Mesh head(const DealerLook& look);
Mesh upperArm(const DealerLook& look);
Mesh forearm(const DealerLook& look);

/// The hand on the players' right; the other is its mirror image.
Mesh palm(const DealerLook& look);
Mesh fingers(const DealerLook& look);

} // namespace DealerMeshes
