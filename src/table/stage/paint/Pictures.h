#pragma once

#include <QImage>

struct DealerLook;
struct TableLook;

/// The textures of the card room. `density` is the screen's pixels for each design unit: each picture
/// is painted about as finely as it is seen, so it is sharp without mipmaps and cheap to start.
namespace Pictures {

QImage ownFelt(const TableLook& look, double density);
QImage otherFelt(const TableLook& look, double density);
QImage wall(const TableLook& look, double density);
QImage carpet(const TableLook& look, double density);
QImage furniture(const TableLook& look, double density);
QImage chips(double density);
QImage dealer(const DealerLook& look, double density);

/// A drawing in art/cards: a card code, or the name of a back.
QImage card(const QString& name, double density);
QImage cardBack(const TableLook& look, double density);

/// Leaves a mesh in its own colours.
QImage plain();

} // namespace Pictures
