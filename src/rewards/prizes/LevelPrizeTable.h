#pragma once

#include "engine/Chips.h"

#include <array>

/// The prize lists of the bonus slot, the mystery gift and the wheel, which grow in six bands of level.
class LevelPrizeTable {
public:
    using BonusList = std::array<int, 9>;
    using WheelList = std::array<int, 12>;

    /// An entry of a bonus list is paid this many times; the wheel's entries are paid as they stand.
    static constexpr Chips kBonusMultiplier = 200;

    static const BonusList& bonusList(qint64 level);
    static const WheelList& wheelList(qint64 level);

    /// One entry of the list at random, in chips.
    static Chips drawBonus(const BonusList& list);
};
