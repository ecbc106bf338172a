#pragma once

class QPainter;
struct TableLook;

/// Paints the stretch of wall that repeats round the room: a lit niche between two draped bays. It
/// fills kWallTile.
void paintWall(QPainter& painter, const TableLook& look);

/// Paints one square of the carpet, kCarpetTile on a side.
void paintCarpet(QPainter& painter, const TableLook& look);
