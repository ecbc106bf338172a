/*
 * Turns staked lines into level progress, at a usual pace and a slower offline one. Both go
 * through one routine, which derives a divisor from the band of the stored level and the level in
 * memory, then adds the gain through the profile's setters. Nothing here saves, so the band
 * follows a level-up only after a later save.
 */
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array LevelThresholds{1, 5, 8, 10, 12, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};

/// The terms of the divisor that makes each level slower to reach than the last.
struct LevelCost {
    int perBand;
    float base;
    qint64 perLevel;
};

constexpr LevelCost kUsualCost{.perBand = 70, .base = 50, .perLevel = 50};
constexpr LevelCost kOfflineCost{.perBand = 200, .base = 900, .perLevel = 60};

void appendProgress(LevelCost cost, int chipIndex, const std::function<void()>& onLevelUp)
{
    const int band = LocalPlayer::FindIndex();
    // With level 10 both stored and in memory, the band is 3 and the usual divisor 3 * 70 + 50 + 7
    // * 50 = 610, so size class 4 adds 400 / 610, about 0.66 percent.
    const float divisor = static_cast<float>(band * cost.perBand) + cost.base +
                          static_cast<float>(saturatingMul(LocalPlayer::_level - band, cost.perLevel));
    LocalPlayer::setLevelProgress(LocalPlayer::_levelProgres + static_cast<float>(chipIndex * 100) / divisor);
    if (LocalPlayer::_levelProgres < 100)
        return;
    LocalPlayer::setLevelProgress(0);
    LocalPlayer::setLevel(saturatingAdd(LocalPlayer::_level, 1));
    onLevelUp();
}

} // namespace

int LocalPlayer::FindIndex()
{
    const int stored = storedLevel();
    if (stored > LevelThresholds.back())
        return LevelThresholds.size() - 1;

    // Finds the first threshold not below the level: 5 gives band 1, 6 gives band 2. The return
    // above keeps `mark` from being the end, which must not be dereferenced.
    const auto* mark = std::lower_bound(LevelThresholds.begin(), LevelThresholds.end(), stored);
    const int band = static_cast<int>(mark - LevelThresholds.begin());
    TAV_GameVar::LogString(QStringLiteral("value of i %1").arg(*mark));
    TAV_GameVar::LogString(QStringLiteral("index of %1is %2").arg(stored).arg(band));
    return band;
}

void LocalPlayer::AppendProgress(int chipIndex, const std::function<void()>& OnLevelUp)
{
    appendProgress(kUsualCost, chipIndex, OnLevelUp);
}

void LocalPlayer::AppendProgressOffline(int chipIndex, const std::function<void()>& OnLevelUp)
{
    appendProgress(kOfflineCost, chipIndex, OnLevelUp);
}
