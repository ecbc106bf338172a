#pragma once

#include "core/json/Record.h"
#include "engine/Chips.h"

#include <array>

/// The counters of the reward ladder, which the tables, the lobbies and the gift panel advance.
struct RewardData {
    qint64 RoundCount = 0;     ///< Rounds played in rooms.
    qint64 MaxBetCount = 0;    ///< Rounds staked up to the table's limit.
    qint64 ScoreHighCount = 0; ///< Rounds as the room's highest bettor.
    bool Tab1 = false;         ///< The first three say which tournament tiers were entered.
    bool Tab2 = false;
    bool Tab3 = false;
    bool Tab4 = false;
    bool Tab5 = false;
    bool Tab6 = false;
    qint64 GiftCount = 0;     ///< Gifts sent and asked for.
    qint64 RoundRowcount = 0; ///< A run of rounds at one table, recorded once it reaches the target.
    Chips Bet = 0;
    int rank = 0; ///< On the weekly leaderboard; 0 for none.
    bool Privateroom = false;
    int invite = 0;
    RECORD(RoundCount, MaxBetCount, ScoreHighCount, Tab1, Tab2, Tab3, Tab4, Tab5, Tab6, GiftCount,
           RoundRowcount, Bet, rank, Privateroom, invite)
};

/// How far each task of the ladder has come. The twelfth belongs to no task, and is only stored.
struct RewardStatus {
    enum class Status { NotComplete, Complete, Collected };

    Status task1{}, task2{}, task3{}, task4{}, task5{}, task6{};
    Status task7{}, task8{}, task9{}, task10{}, task11{}, task12{};
    RECORD(task1, task2, task3, task4, task5, task6, task7, task8, task9, task10, task11, task12)

    /// The status of the task with this key, 0 to 10.
    Status& operator[](int key)
    {
        return *std::array{&task1, &task2, &task3, &task4,  &task5, &task6,
                           &task7, &task8, &task9, &task10, &task11}
                    .at(key);
    }
};

/// The current target of each task that climbs.
struct RewardPreviousTask {
    static constexpr int kNoTarget = -1;

    qint64 LevelToset = kNoTarget;
    qint64 playGamesnum = kNoTarget;
    Chips Betamount = kNoTarget;
    qint64 unlockcount = kNoTarget;
    qint64 scorehigh = kNoTarget;
    int ranktoset = kNoTarget;
    qint64 maxbetround = kNoTarget;
    qint64 giftcount = kNoTarget;
    qint64 playfrorounds = kNoTarget;
    RECORD(LevelToset, playGamesnum, Betamount, unlockcount, scorehigh, ranktoset, maxbetround, giftcount,
           playfrorounds)
};
