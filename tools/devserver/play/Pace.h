#pragma once

#include "table/rules/Settlement.h"

#include <span>

/// How long the server leaves the games for each step of a round, in seconds.
namespace Pace {

inline constexpr int kBettingSeconds = 25;
inline constexpr double kBeforeFirstRound = 1;
inline constexpr double kToCollectCards = 2;

/// As long as the slower of the 3D and the 2D room needs for these cards and one settlement for each seat.
double toShowResult(const RoundCards& cards, std::span<const Settlement> seats);

} // namespace Pace
