#pragma once

#include "core/HomePanel.h"
#include "rewards/ladder/HomeSceneRewards.h"

/// One of the day's tasks as its row shows it. Every text is empty for an empty slot.
struct DailyTaskRow {
    Q_GADGET
    FIELD(QString, taskName)
    /// What the task is about, for its icon: "level", "gift", "spot", "bet" or "win".
    FIELD(QString, topic)
    FIELD(QString, amountText)
    /// Empty for a task without a bar.
    FIELD(QString, progressText)
    FIELD(double, progress)
    FIELD(bool, ready)
    FIELD(bool, collected)
};

/// The panel of the day's four tasks, which also holds the reward ladder's tab and that of the badges.
class HomeSceneDailyTask : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(int, tab)
    OBSERVABLE(QString, DailyTaskTimeleft)
    /// For the home screen's button: "2/3".
    OBSERVABLE(QString, badgeText)
    ROWS(DailyTaskRow, tasks)
    CHILD(HomeSceneRewards, RewardTab)

public:
    enum Tab { Daily, Rewards, Badges };
    Q_ENUM(Tab)

    explicit HomeSceneDailyTask(Component* parent);

    /// Draws new tasks when the day has turned, and otherwise marks those that are done. It works while
    /// the panel is shut, too.
    void RenewOrRestore();

    void Display() override;
    Q_INVOKABLE void ChoseTab(int index);
    Q_INVOKABLE void onCollectButton(int slot);

signals:
    void paid(int slot);

private:
    void onFrame(double deltaSeconds) override;

    void SetDailyTaskfromRecord();
    void UpdateRewardBlink();
    void UpdateDailytasktimeAndProgress();
    void collect(int index);
};
