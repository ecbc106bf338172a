/*
 * Maps a daily slot, 0 to 3, to its four profile fields: slot 0 gives those numbered 1, and slot 3
 * those numbered 4.
 */
#include "rewards/tasks/DailyTaskSlot.h"

#include "core/profile/LocalPlayer.h"

#include <array>

DailyTaskSlot DailyTaskSlot::at(int slot)
{
    using P = LocalPlayer;
    static constexpr std::array<DailyTaskSlot, kDailySlotCount> kSlots{{
        {P::_activetask1, P::_dailytaskreward1, P::_task1completed, P::_collectedtask1},
        {P::_activetask2, P::_dailytaskreward2, P::_task2completed, P::_collectedtask2},
        {P::_activetask3, P::_dailytaskreward3, P::_task3completed, P::_collectedtask3},
        {P::_activetask4, P::_dailytaskreward4, P::_task4completed, P::_collectedtask4},
    }};
    // A slot outside 0 to 3 throws std::out_of_range.
    return kSlots.at(slot);
}
