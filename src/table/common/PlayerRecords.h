#pragma once

#include "table/common/HouseRules.h"
#include "table/rules/BetMap.h"
#include "table/rules/TableChips.h"

#include <functional>

/// What a round adds to the local player's level, statistics, daily tasks and reward ladder.
/// Nothing here saves the profile.
namespace PlayerRecords {

/// Advances the level once for each staked spot, and announces every new level after `credit` has
/// been given its bonus.
void advanceLevel(const BetMap& stakes, const TableChips& chips, LevelPace pace,
                  const std::function<void(Chips bonus)>& credit);

void countStakes(Chips roundTotal, bool withStatistics);
void countWinnings(Chips roundTotal, bool withStatistics);

} // namespace PlayerRecords
