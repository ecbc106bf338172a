/*
 * Covers the daily tasks, from the rules that draw keys and rewards to the panel that shows, pays
 * and renews them. The panel works from LocalPlayer: a test changes a counter or key there and
 * calls RenewOrRestore(), which begins a new day if the stored one is over and otherwise rebuilds
 * the slots from the stored values. Slots 0 to 2 draw their keys at random, while the climbing
 * slot takes its keys in order.
 */
#include "rewards/tasks/HomeSceneDailyTask.h"

#include "core/profile/LocalPlayer.h"
#include "rewards/tasks/DailyTaskRules.h"
#include "support/GameTest.h"

#include <set>

using testing::ElementsAre;

namespace {

struct DailyTaskTest : GameTest {
    qsizetype reminders() const
    {
        return platform.fakeNotifications.scheduled.count("Baccarat_notification1");
    }

    HomeSceneDailyTask& panel = spawn<HomeSceneDailyTask>();
};

template <typename Draw>
std::set<qint64> outcomesOf(Draw draw)
{
    std::set<qint64> outcomes;
    // Enough draws to meet every outcome: with seven equally likely values, the chance of missing
    // one is below one in 10^18.
    for (int i = 0; i < 300; ++i)
        outcomes.insert(draw());
    return outcomes;
}

} // namespace

TEST_F(DailyTaskTest, EachSlotDrawsFromItsOwnTasksAndRewards)
{
    // Tasktoset() rewrites the key and the flag through references, so the lambda is mutable and
    // carries both from one draw to the next.
    const auto keys = [](int slot) {
        return outcomesOf(
            [slot, key = 9, completed = false]() mutable { return Tasktoset(slot, key, completed); });
    };
    EXPECT_THAT(keys(0), ElementsAre(0, 1));
    EXPECT_THAT(keys(1), ElementsAre(2, 3));
    EXPECT_THAT(keys(2), ElementsAre(5, 6, 7, 8));

    const auto rewards = [](int key, qint64 level) {
        return outcomesOf([=] { return TaskRewardValue(key, level); });
    };
    EXPECT_THAT(rewards(0, 1), ElementsAre(5'200));
    EXPECT_THAT(rewards(0, 4), ElementsAre(5'200, 5'400, 5'600));
    EXPECT_THAT(rewards(1, 2), ElementsAre(4'000, 5'000, 6'000, 7'000, 8'000, 9'000, 10'000));
    EXPECT_THAT(rewards(3, 2), ElementsAre(2'500, 3'000, 3'500, 4'000, 4'500));
    EXPECT_THAT(rewards(6, 3), ElementsAre(9'000));
    // The reward for this key grows with the level, but at the largest level it stops at
    // kMostChips instead of running past it.
    EXPECT_THAT(rewards(6, kMostChips), ElementsAre(kMostChips));
    EXPECT_THAT(rewards(15, 3), ElementsAre(100'000));
}

TEST_F(DailyTaskTest, TheLastSlotClimbsOnlyAfterADayOnWhichItWasCompleted)
{
    struct Case {
        int key;
        bool completed;
        int nextKey;
        bool stillCompleted;
    };
    // Each case is copied because the call changes its key and flag. Keys 9 to 17 form a ring, so
    // 17 leads back to 9; key 5 lies outside it and restarts at 9 with the flag untouched.
    for (Case c : {Case{.key = 9, .completed = false, .nextKey = 9, .stillCompleted = false},
                   Case{.key = 9, .completed = true, .nextKey = 10, .stillCompleted = false},
                   Case{.key = 17, .completed = true, .nextKey = 9, .stillCompleted = false},
                   Case{.key = 5, .completed = true, .nextKey = 9, .stillCompleted = true}}) {
        EXPECT_EQ(Tasktoset(kClimbingSlot, c.key, c.completed), c.nextKey);
        EXPECT_EQ(c.key, c.nextKey);
        EXPECT_EQ(c.completed, c.stillCompleted);
    }
}

TEST_F(DailyTaskTest, ATaskPaysOnceAndMidnightBringsTheNext)
{
    panel.Display();
    EXPECT_EQ(panel.DailyTaskTimeleft.get(), "06 : 00 : 00");
    // One chip short of the target, so the first click must be turned down.
    LocalPlayer::_dailybettask1 = 99'999;
    panel.RenewOrRestore();
    panel.onCollectButton(3);
    EXPECT_EQ(panel.badgeText.get(), "0/3");

    LocalPlayer::_dailybettask1 = 100'000;
    panel.RenewOrRestore();
    EXPECT_EQ(panel.tasks.at(3).progressText, "100K / 100K");
    panel.onCollectButton(3);
    panel.onCollectButton(3);
    EXPECT_EQ(panel.badgeText.get(), "1/3");
    EXPECT_EQ(panel.profile->balance.get(), "$11000");
    EXPECT_EQ(toasts(), QStringList({"This task is not yet completed", "You have recieved $1000Chips",
                                     "This task is not yet completed"}));

    // Together with the next line this lands exactly on midnight, which still belongs to the old
    // day; the frame after it starts the new one.
    clock.skip(6 * 3600 - 1);
    run(1);
    EXPECT_TRUE(panel.tasks.at(3).collected) << "the day includes its last instant";
    frame();
    EXPECT_EQ(panel.tasks.at(3).taskName, "Win 100K Chips on table");
    EXPECT_FALSE(panel.tasks.at(3).collected);
    EXPECT_EQ(panel.badgeText.get(), "0/3");
    EXPECT_EQ(LocalPlayer::_dailybettask1, 0);
    EXPECT_EQ(LocalPlayer::_dailytasktime, "2026-03-03T00:00:00+00:00");
}

TEST_F(DailyTaskTest, AnUnreadableDayIsOverAndItsReminderHonoursTheSwitch)
{
    // The switch is off in the first round, so its count of 0 is taken before any reminder is
    // wanted.
    for (const bool wanted : {false, true}) {
        LocalPlayer::_notifications = wanted;
        LocalPlayer::_dailytasktime = "last Tuesday";
        panel.RenewOrRestore();
        EXPECT_EQ(LocalPlayer::_dailytasktime, "2026-03-02T00:00:00+00:00");
        EXPECT_EQ(reminders(), wanted ? 1 : 0);
    }
}

TEST_F(DailyTaskTest, ARestoredKeyOutsideTheCatalogueIsAnEmptySlotThatPaysNothing)
{
    // Settles the current day first; otherwise the calls in the loop would start a new day and
    // replace the planted key.
    panel.RenewOrRestore();
    for (const int key : {-1, 18}) {
        LocalPlayer::_activetask1 = key;
        LocalPlayer::_task1completed = true;
        panel.RenewOrRestore();
        panel.onCollectButton(0);
        EXPECT_EQ(panel.tasks.at(0).taskName + panel.tasks.at(0).amountText, "");
        EXPECT_FALSE(panel.tasks.at(0).ready);
        EXPECT_EQ(LocalPlayer::balance(), 10'000);
    }
}
