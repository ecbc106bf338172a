#pragma once

#include "core/RewardLink.h"
#include "core/profile/PlayerStatistics.h"
#include "engine/Component.h"
#include "rewards/ladder/RewardLadder.h"

#include <QMap>

/// Keeps the reward ladder and the player's statistics from scene to scene, and stores them in the profile.
class GameRewards : public Component, public RewardLink {
public:
    static inline QPointer<GameRewards> instance;

    // The live records, whose fields anyone may change.
    static inline RewardData RewardsTaskVariable;
    static inline RewardStatus RewardStatusEnum;
    static inline RewardPreviousTask Rewardprevious;
    static inline PlayerStatistics playerStats;

    explicit GameRewards(Component* parent);

    /// A text that cannot be read leaves its record fresh. The ladder is empty until the next SetRewards.
    void GetRewardData() override;
    void SaveRewardData() override;
    Routine SettlePaidGifts(QString account, std::function<void(bool settled)> done) override;

    /// Rebuilds the text, target and amount of every task.
    const QMap<int, QString>& SetRewards();

    /// Marks the tasks that have reached their targets, and returns the keys of all that wait to be
    /// collected. It also asks for the weekly rank, which the next check will use.
    QList<int> CheckforRewardStatus();

    /// The rules, applied to the live records and the player's level.
    static RewardLadder ladder();

    // By task key.
    QMap<int, QString> RewardsTask;
    QMap<int, Chips> RewardValues;

private:
    static void OnRankingReady();

    Linked linked_{this};
};
