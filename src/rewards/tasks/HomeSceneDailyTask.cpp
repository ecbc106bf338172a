/*
 * Shows the day's tasks as rows, keeps their countdown and pays them out. The profile holds the
 * tasks, reached through DailyTaskSlot and TaskDay, while the rows are copies, so code that
 * changes a slot has to rebuild its row afterwards. The frame handler refreshes the countdown, and
 * once the deadline is due it also draws a new day, rebuilds the rows and recounts the badge.
 */
#include "rewards/tasks/HomeSceneDailyTask.h"

#include "core/HomeLink.h"
#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "core/profile/TAV_GameVar.h"
#include "rewards/ChipTexts.h"
#include "rewards/tasks/DailyTaskSlot.h"
#include "rewards/tasks/TaskDay.h"

namespace {

QString topicOf(DailyTask::Goal goal)
{
    using enum DailyTask::Goal;
    switch (goal) {
    case LevelUp: return "level";
    case SendGifts:
    case AskGifts: return "gift";
    case WinRound:
    case WinSpot: return "spot";
    case Bet: return "bet";
    case Win: return "win";
    }
    Q_UNREACHABLE();
}

DailyTaskRow rowOf(int index)
{
    const DailyTaskSlot slot = DailyTaskSlot::at(index);
    const DailyTask* task = slot.task();
    // A slot without a task still yields a blank row, so that row numbers keep matching the slot
    // numbers that onCollectButton receives.
    if (!task)
        return {};

    DailyTaskRow row{.taskName = task->text,
                     .topic = topicOf(task->goal),
                     .amountText = prizeLabel(slot.payout()) + "Chips",
                     .ready = slot.isReady(),
                     .collected = slot.collected};
    if (index == kClimbingSlot && task->isClimbing()) {
        const qint64 done = task->progress(TaskDay::counters());
        row.progressText = SharedExtensions::ToKMB(done) + " / " + SharedExtensions::ToKMB(task->target);
        // The casts keep the division from truncating to 0. With 3 done of 12 the bar stands at
        // 0.25, and the clamp holds it at 1.0 once the count passes the target.
        row.progress = std::clamp(static_cast<double>(done) / static_cast<double>(task->target), 0.0, 1.0);
    }
    return row;
}

} // namespace

HomeSceneDailyTask::HomeSceneDailyTask(Component* parent) : HomePanel(parent)
{
    connect(&RewardTab, &HomeSceneRewards::paid, this, [] { HomeLink::get().updateUI(); });
}

void HomeSceneDailyTask::RenewOrRestore()
{
    // Both branches change the slots in the profile, so the rows and the badge are rebuilt after
    // them.
    if (TaskDay::end().isDue())
        TaskDay::SetDailyTask();
    else
        TaskDay::CheckForTaskComplete();
    SetDailyTaskfromRecord();
    UpdateRewardBlink();
}

void HomeSceneDailyTask::Display()
{
    ChoseTab(Daily);
    UpdateDailytasktimeAndProgress();
    HomeLink::get().updateUI();
    show();
}

void HomeSceneDailyTask::ChoseTab(int index)
{
    playButtonClick();
    if (index < Daily || index > Badges)
        return;
    if (index == Rewards)
        RewardTab.showReward();
    tab = index;
}

void HomeSceneDailyTask::onCollectButton(int slot)
{
    GeneralFX::instance->PlayClip("click_button_sound");
    // Readiness is read from the profile and not from the row, so a second tap after collecting
    // ends in the toast and not in a second payment.
    if (tasks.has(slot) && DailyTaskSlot::at(slot).isReady())
        collect(slot);
    else
        GeneralFX::instance->ShowToast("This task is not yet completed", 2);
    HomeLink::get().updateUI();
}

void HomeSceneDailyTask::onFrame(double /*deltaSeconds*/)
{
    UpdateDailytasktimeAndProgress();
}

void HomeSceneDailyTask::SetDailyTaskfromRecord()
{
    QList<DailyTaskRow> rows;
    for (int index = 0; index < kDailySlotCount; ++index)
        rows.append(rowOf(index));
    tasks.assign(rows);
}

void HomeSceneDailyTask::UpdateRewardBlink()
{
    // Out of three: the third slot's tasks name bets that these tables do not offer.
    TAV_GameVar::taskcompleteNo = QString::number(TaskDay::completedCount()) + "/3";
    badgeText = TAV_GameVar::taskcompleteNo;
}

void HomeSceneDailyTask::UpdateDailytasktimeAndProgress()
{
    // Renewing moves the deadline, so the countdown below asks for end() again.
    if (TaskDay::end().isDue())
        RenewOrRestore();
    DailyTaskTimeleft = TaskDay::end().countdown(" : ");
}

void HomeSceneDailyTask::collect(int index)
{
    const DailyTaskSlot slot = DailyTaskSlot::at(index);
    TAV_GameVar::LogString("reward value " + QString::number(slot.payout()));
    // The flag is a reference into the profile, so even a const slot can set it. It already stands
    // when the payment is stored.
    slot.collected = true;
    // The player has seen it paid, so a kill must not take it back.
    LocalPlayer::payAndStore(slot.payout());
    GeneralFX::instance->ShowToast("You have recieved " + prizeLabel(slot.payout()) + "Chips", 2);
    tasks.set(index, rowOf(index));
    emit paid(index);
}
