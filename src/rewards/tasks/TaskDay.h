#pragma once

#include "rewards/Deadline.h"
#include "rewards/tasks/DailyTaskRules.h"

/// The day of tasks that the profile holds. Nothing here saves it.
namespace TaskDay {

/// The midnight at which the day is over. A day that begins later than now, on a clock that was set back,
/// becomes today.
Deadline end();

DailyCounters counters();

/// Begins today: clears the counters, draws four tasks and schedules their reminder.
void SetDailyTask();

/// Marks the tasks whose counters have reached their targets.
void CheckForTaskComplete();

int completedCount();

} // namespace TaskDay
