#pragma once

#include <QString>

/// The circle drawn behind a hand's total, on the table and in the history.
inline QString circleOf(int own, int other)
{
    if (own == other)
        return "tie";
    return own > other ? "win" : "lose";
}
