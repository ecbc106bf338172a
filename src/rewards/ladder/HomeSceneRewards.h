#pragma once

#include "engine/Component.h"

/// One task of the ladder as its row shows it.
struct RewardBar {
    Q_GADGET
    FIELD(QString, taskName)
    FIELD(QString, amountText)
    /// Empty for a task without a bar.
    FIELD(QString, progressText)
    FIELD(double, progress)
    FIELD(bool, ready)
    FIELD(bool, collected)
};

/// The rewards tab: it lists the ladder's tasks and pays those that are complete.
class HomeSceneRewards : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    /// By task key.
    ROWS(RewardBar, bars)

public:
    using Component::Component;

    /// Rebuilds the ladder and its rows.
    void InitilizerewardData();

    /// Checks the tasks against their targets, and shows the result.
    void showReward();

    Q_INVOKABLE void onRewardsCollectClick(int rewardsIndex);

signals:
    void paid(int rewardsIndex);

private:
    void GenerateRewardBar();
    void collect(int key);
};
