#pragma once

#include "table/stage/mesh/Mesh.h"

/// Where a card leaves the shoe, and where it ends its round.
inline constexpr QVector3D kShoeMouth{52, 3, 9};
inline constexpr QVector3D kDiscards{-68, 5, 7};

/// The part of the furniture's picture that holds a card's back; the rest is white.
inline constexpr QRectF kCardBackArea{0.1, 0.1, 0.9, 0.9};

/// The table without its cloth, and what stands on it: the chip tray, the shoe and the discards.
/// The first table is a model of its own.
Mesh furnitureMesh(int tableLook);
