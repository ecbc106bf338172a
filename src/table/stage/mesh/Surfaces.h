#pragma once

#include "table/stage/mesh/Mesh.h"

/// The cloth is two meshes that do not overlap: the player's own wedge, which the bet view magnifies
/// and which therefore has a finer picture, and all the rest.
Mesh ownFeltMesh();
Mesh otherFeltMesh();
QRectF ownFeltBounds();

inline constexpr float kFloorLevel = -64;

/// The units in which the two bays of wall, and the square of carpet, that repeat are painted.
inline constexpr QSizeF kWallTile{300, 220};
inline constexpr double kCarpetTile = 64;

Mesh wallMesh();
Mesh floorMesh();

/// A card that lies face up around the origin, and its other side.
Mesh cardFaceMesh();
Mesh cardBackMesh();

inline constexpr float kChipHeight = 0.85F;
inline constexpr int kChipKinds = 4;

/// One chip, which shows the first kind in the chips' picture.
Mesh chipMesh();

/// All that shows of the chips under the top one of a column: a coarser edge, and no face. One chip
/// high, it is stretched over the whole column, and its shader draws each chip. Its picture is that of
/// one kind. Its tint is how far up a point lies, the light at the foot and at the top of each chip's
/// edge, and the share of a turn that each chip is turned by against the one below.
Mesh coveredChipsMesh();
inline constexpr int kCoveredChipSides = 10;

/// The tints of the next two are premultiplied: without opacity, they add light.
///
/// Colour laid on the felt inside an outline whose points face each other in pairs, as a sector's do.
Mesh wash(const QPolygonF& outline, QVector4D tint);

/// Colour that fades away from an outline over `reach`: outwards, or inwards if that is negative.
Mesh halo(const QPolygonF& outline, QVector4D tint, float reach);
