#pragma once

#include "rewards/tasks/DailyTaskRules.h"

/// One of the day's four tasks, as references to its fields in the profile.
struct DailyTaskSlot {
    static DailyTaskSlot at(int slot);

    /// Null when the key is outside the catalogue, as that of a restored account may be.
    const DailyTask* task() const { return Dailytask(key); }
    bool isReady() const { return task() && completed && !collected; }
    Chips payout() const { return std::max<Chips>(reward, 0); }

    int& key;
    Chips& reward;
    bool& completed;
    bool& collected;
};
