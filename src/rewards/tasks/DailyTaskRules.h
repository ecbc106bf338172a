#pragma once

#include "engine/Chips.h"

#include <QString>

inline constexpr int kDailySlotCount = 4;
/// The slot whose bet and win targets climb from one day to the next.
inline constexpr int kClimbingSlot = 3;

/// What the player has done today.
struct DailyCounters {
    bool levelledUp = false;
    qint64 giftsSent = 0;
    qint64 giftsAsked = 0;
    bool wonRound = false;
    bool wonSpot = false;
    Chips bet = 0;
    Chips won = 0;
};

/// One entry of the catalogue of daily tasks.
struct DailyTask {
    enum class Goal { LevelUp, SendGifts, AskGifts, WinRound, WinSpot, Bet, Win };

    const char* text;
    Goal goal;
    qint64 target = 1;
    Chips fixedReward = 0; ///< Of the climbing tasks; the others pay by the player's level.

    qint64 progress(const DailyCounters& today) const;
    bool isDone(const DailyCounters& today) const { return progress(today) >= target; }
    bool isClimbing() const { return goal == Goal::Bet || goal == Goal::Win; }
};

/// The task with this key, or null for a key outside the catalogue.
const DailyTask* Dailytask(int key);

/// Draws the key of a slot's task. The climbing slot keeps its key until a day on which it was completed;
/// `climbKey` and `climbCompleted` carry that from one draw to the next.
int Tasktoset(int slot, int& climbKey, bool& climbCompleted);

/// Draws the reward of a catalogue task for a player of this level.
Chips TaskRewardValue(int key, qint64 level);

/// Draws the text of the day's reminder.
QString drawTaskReminder();
