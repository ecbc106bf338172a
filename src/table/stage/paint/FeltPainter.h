#pragma once

class QColor;
class QPainter;
struct TableLayout;

/// Paints the cloth and all that is printed on it, in the layout's units. It fills the layout's
/// feltBounds(); the caller scales the painter and clips it to the table's shape.
void paintFelt(QPainter& painter, const TableLayout& layout, const QColor& cloth);
