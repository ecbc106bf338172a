#pragma once

#include "engine/Chips.h"
#include "engine/Random.h"

#include <QString>

#include <utility>

/// Short labels for chip amounts, and a few helpers for texts, lists and maps.
namespace SharedExtensions {

/// "999", "1.23K", "12.35M", "5000B".
QString ToKMB(Chips amount);

/// As ToKMB, but with trillions: "5T".
QString ToKMBT(Chips amount);

/// Every digit below a billion, then "1.23B" and "2.5T".
QString ToBT(Chips amount);

/// Whether the text holds nothing but unaccented letters and digits.
bool isAlphaNumeric(const QString& text);

template <typename List>
void ShuffleMe(List& list)
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i)
        std::swap(list[i], list[Random::range(i, count)]);
}

} // namespace SharedExtensions
