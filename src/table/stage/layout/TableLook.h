#pragma once

#include <QColor>

/// The colours of one of the six tables and of the room around it.
struct TableLook {
    static constexpr int kCount = 6;

    QColor felt;
    QColor rail;
    QColor wood;
    QColor carpet;
    QColor wall;
    int cardBack = 0;

    /// Any table or room index has a look: they repeat.
    static const TableLook& of(int tableIndex);
};

/// The remainder that is never negative, for choosing from a list that repeats.
constexpr int wrapIndex(int index, int count)
{
    return (index % count + count) % count;
}
