#include "rewards/tasks/TaskDay.h"

#include "core/profile/DateText.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/NotificationManagerAndroid.h"
#include "engine/GameTime.h"
#include "rewards/tasks/DailyTaskSlot.h"

namespace {

constexpr int kReminderHour = 10;

using namespace std::chrono_literals;
/// How far ahead of the clock a day may begin and keep its own day: a day, counted in whole seconds, so that
/// a start less than a second further ahead than that is not yet more than a day ahead.
constexpr std::chrono::milliseconds kMostAhead = 24h + 1s - 1ms;

void logNumber(const QString& label, qint64 number)
{
    TAV_GameVar::LogString(label + QString::number(number));
}

void ResetAllTaskVariables()
{
    LocalPlayer::_dailybettask1 = 0;
    LocalPlayer::_dailywintask1 = 0;
    LocalPlayer::_dailybetunlocktask4 = false;
    LocalPlayer::_dailyroundtask2 = false;
    LocalPlayer::_dailybetspottask3 = false;
    LocalPlayer::dailysendgiftcount = 0;
    LocalPlayer::dailyaskgiftcount = 0;
}

void drawTask(int index)
{
    const DailyTaskSlot slot = DailyTaskSlot::at(index);
    slot.key = Tasktoset(index, LocalPlayer::_previoustask4number, LocalPlayer::_previoustask4complete);
    slot.reward = TaskRewardValue(slot.key, LocalPlayer::level());
    slot.completed = false;
    slot.collected = false;
    logNumber("task ", index);
    logNumber("Task no", slot.key);
}

bool isDone(const DailyTask& task)
{
    const DailyCounters today = TaskDay::counters();
    if (task.goal == DailyTask::Goal::SendGifts)
        logNumber("gift send no :", today.giftsSent);
    if (task.goal == DailyTask::Goal::AskGifts)
        logNumber(" gift ask no :", today.giftsAsked);
    return task.isDone(today);
}

void onTaskComplete(int index)
{
    DailyTaskSlot::at(index).completed = true;
    if (index == kClimbingSlot)
        LocalPlayer::_previoustask4complete = true;
}

} // namespace

Deadline TaskDay::end()
{
    const QDateTime now = GameTime::now();
    // A day that begins up to a day ahead of the clock keeps its own day, which it holds by no more than the
    // clock's error: today's midnight would draw that day again. Further ahead it begins at today's midnight.
    const QDateTime start =
        DateText::readStamp(LocalPlayer::_dailytasktime, now, kMostAhead, now.date().startOfDay());
    // In the zone that it began in, the day ends at the calendar's next midnight, after 23 or 25 hours on the
    // days that summer time begins or ends. After a move to another zone it began at another hour, and lasts
    // 24 hours.
    if (start.isValid() && start == start.date().startOfDay())
        return Deadline(start.date().addDays(1).startOfDay());
    return Deadline(start.addSecs(24 * 3600));
}

DailyCounters TaskDay::counters()
{
    return {.levelledUp = LocalPlayer::_dailybetunlocktask4,
            .giftsSent = LocalPlayer::dailysendgiftcount,
            .giftsAsked = LocalPlayer::dailyaskgiftcount,
            .wonRound = LocalPlayer::_dailyroundtask2,
            .wonSpot = LocalPlayer::_dailybetspottask3,
            .bet = LocalPlayer::_dailybettask1,
            .won = LocalPlayer::_dailywintask1};
}

void TaskDay::SetDailyTask()
{
    QDate date = GameTime::now().date();
    // A day drawn in a zone further east may end before the local calendar has left its date: the next day is
    // then the date after it, begun early, so that no date is drawn twice.
    // The date of the last day is that of its midnight in the zone it was drawn in.
    if (const QDate last = DateText::readDate(LocalPlayer::_dailytasktime); end().isDue() && last >= date)
        date = last.addDays(1);
    LocalPlayer::_dailytasktime = DateText::write(date.startOfDay());
    ResetAllTaskVariables();
    for (int index = 0; index < kDailySlotCount; ++index)
        drawTask(index);

    if (LocalPlayer::_notifications)
        NotificationManagerAndroid::Instance->SendCustomeNotification(kReminderHour, 0, drawTaskReminder());
}

void TaskDay::CheckForTaskComplete()
{
    for (int index = 0; index < kDailySlotCount; ++index) {
        const DailyTaskSlot slot = DailyTaskSlot::at(index);
        logNumber("gift active task no ", slot.key);
        if (slot.task() && isDone(*slot.task()))
            onTaskComplete(index);
    }
}

int TaskDay::completedCount()
{
    int count = 0;
    for (int index = 0; index < kDailySlotCount; ++index)
        count += int{DailyTaskSlot::at(index).completed};
    return count;
}
