#pragma once

#include "engine/Chips.h"

#include <algorithm>
#include <array>

/// The four chip values of a table, low to top, and the scales on which they measure an amount.
struct TableChips {
    std::array<Chips, 4> values{};

    Chips low() const { return values.front(); }
    Chips top() const { return values.back(); }

    /// 0 to 3: the highest chip that the amount reaches, which is the chip that shows it.
    int GetChipObject(Chips amount) const
    {
        return static_cast<int>(
            std::count_if(values.begin() + 1, values.end(), [=](Chips chip) { return amount >= chip; }));
    }

    /// 0 to 4: how many of the chips the amount exceeds, which is the size of the stack that pays it.
    int GetChipStack(Chips amount) const
    {
        return static_cast<int>(std::ranges::count_if(values, [=](Chips chip) { return amount > chip; }));
    }

    /// 0 to 3: how much a stake counts towards the next level.
    int ChipIndex(Chips stake) const { return std::max(GetChipStack(stake) - 1, 0); }
};
