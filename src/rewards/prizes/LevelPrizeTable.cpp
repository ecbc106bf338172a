/*
 * Maps a level to one of six bands, which picks the row of both prize tables, and draws random
 * entries from a bonus row.
 */
#include "rewards/prizes/LevelPrizeTable.h"

#include "engine/Random.h"

#include <algorithm>

namespace {

// Five bounds make six bands, so a new bound needs a new row in both tables.
constexpr std::array<qint64, 5> kFirstLevelOfLaterBands{3, 5, 8, 12, 15};

constexpr std::array<LevelPrizeTable::BonusList, 6> kBonusLists{{
    {10, 15, 20, 25, 30, 35, 40, 45, 50},
    {20, 30, 40, 50, 60, 70, 80, 90, 100},
    {30, 50, 70, 90, 100, 120, 150, 180, 200},
    {40, 70, 100, 120, 150, 180, 200, 250, 300},
    {50, 100, 150, 180, 200, 220, 250, 300, 400},
    {60, 100, 150, 180, 200, 250, 300, 400, 500},
}};

// An entry's place in its row is the wheel segment that pays it.
constexpr std::array<LevelPrizeTable::WheelList, 6> kWheelLists{{
    {3'000, 4'000, 6'500, 5'000, 8'000, 7'000, 12'000, 9'000, 9'500, 10'000, 11'000, 7'500},
    {4'000, 20'000, 3'500, 10'000, 6'000, 8'000, 30'000, 9'500, 15'000, 11'000, 7'000, 25'000},
    {5'000, 6'000, 2'500, 5'000, 7'000, 18'000, 9'000, 9'500, 21'000, 11'000, 13'000, 30'000},
    {6'000, 9'000, 22'000, 4'000, 17'000, 8'000, 19'000, 9'500, 10'000, 21'000, 12'000, 4'500},
    {17'000, 12'000, 18'000, 14'000, 17'000, 8'000, 19'000, 9'500, 10'000, 11'000, 12'000, 75'000},
    {18'000, 25'000, 21'000, 4'000, 7'000, 30'000, 40'000, 17'000, 150'000, 100'000, 80'000, 55'000},
}};

std::size_t bandOf(qint64 level)
{
    // Counts the bounds at or below the level: 2 gives 0, 3 and 4 give 1, and 15 or more gives 5,
    // the last row.
    return std::ranges::upper_bound(kFirstLevelOfLaterBands, level) - kFirstLevelOfLaterBands.begin();
}

} // namespace

const LevelPrizeTable::BonusList& LevelPrizeTable::bonusList(qint64 level)
{
    return kBonusLists[bandOf(level)];
}

const LevelPrizeTable::WheelList& LevelPrizeTable::wheelList(qint64 level)
{
    return kWheelLists[bandOf(level)];
}

Chips LevelPrizeTable::drawBonus(const BonusList& list)
{
    // An entry of 30 pays 30 * 200 = 6,000 chips.
    return list[Random::range(0, static_cast<int>(list.size()))] * kBonusMultiplier;
}
