#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>

class QPainter;

/// Colours and strokes that the painted parts of the card room share.
namespace Paint {

inline constexpr QColor kInk{0x0B, 0x12, 0x20};
inline constexpr QColor kGold{0xD9, 0xB4, 0x5B};
inline constexpr QColor kBrightGold{0xF3, 0xD8, 0x86};
inline constexpr QColor kIvory{0xF6, 0xF0, 0xE1};
inline constexpr QColor kPlayer{0x3B, 0x82, 0xD6};
inline constexpr QColor kBanker{0xD1, 0x45, 0x3B};

QColor mixed(const QColor& from, const QColor& to, float share);
QColor faded(QColor colour, float opacity);

/// A pool of light or shade that fades to nothing at its edge.
void pool(QPainter& painter, QPointF centre, QSizeF radii, const QColor& colour);

void diamond(QPainter& painter, QPointF centre, QSizeF radii, const QColor& colour);

} // namespace Paint
