/*
 * Recording a bet or a win leaves Winrate as it was, so updateWinRate has to run after them.
 */
#include "core/profile/PlayerStatistics.h"

#include <algorithm>
#include <limits>

void PlayerStatistics::recordBet(Chips roundTotal)
{
    TBetAmt = saturatingAdd(TBetAmt, roundTotal);
    MaxBetNo = std::max(MaxBetNo, roundTotal);
}

void PlayerStatistics::recordWin(Chips amount)
{
    TwinAmt = saturatingAdd(TwinAmt, amount);
    MaxWinNo = std::max(MaxWinNo, amount);
}

void PlayerStatistics::updateWinRate()
{
    using Wide = __int128_t;
    using Limits = std::numeric_limits<int>;
    // Widened because the product with 100 can exceed 64 bits; 50 won of 150 bet gives 33.
    const Wide percent = TBetAmt > 0 ? Wide{TwinAmt} * 100 / TBetAmt : 0;
    Winrate = static_cast<int>(std::clamp<Wide>(percent, Limits::min(), Limits::max()));
}
