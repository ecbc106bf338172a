/*
 * Clamps chip arithmetic to the ends of the 64-bit range where it would overflow.
 */
#pragma once

#include <QtGlobal>

#include <limits>

/// An amount of play money. Sums of amounts that come from outside use the saturating operations.
using Chips = qint64;

inline constexpr Chips kMostChips = std::numeric_limits<Chips>::max();
inline constexpr Chips kFewestChips = std::numeric_limits<Chips>::min();

constexpr Chips saturatingAdd(Chips a, Chips b)
{
    Chips sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // Only addends of equal sign can overflow, so the sign of b tells the direction.
    return b > 0 ? kMostChips : kFewestChips;
}

constexpr Chips saturatingSub(Chips a, Chips b)
{
    Chips difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Taking away a negative amount can only overflow upwards: 0 - kFewestChips gives kMostChips.
    return b < 0 ? kMostChips : kFewestChips;
}

constexpr Chips saturatingMul(Chips a, Chips b)
{
    Chips product = 0;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) == (b < 0) ? kMostChips : kFewestChips;
}
