#pragma once

#include "engine/Chips.h"
#include "rewards/ladder/RewardRecords.h"

#include <QString>

#include <optional>

/// The rules of the eleven long-term tasks, applied to the three records that hold their state.
class RewardLadder {
public:
    /// The keys of the tasks, in the order in which they are listed and stored.
    enum Task {
        ReachLevel,
        PlayRounds,
        BetChips,
        UnlockRooms,
        HighestBettor,
        WeeklyRank,
        MaxBets,
        SendGifts,
        RoundsInARow,
        AllTournaments,
        PrivateRoom,
    };
    static constexpr int kTaskCount = PrivateRoom + 1;

    /// What the ladder needs to know of the player besides its own counters.
    struct Standing {
        qint64 level;
        qint64 roomsUnlocked;
    };

    /// What a task asks for now, and what that pays.
    struct Rung {
        QString text;
        Chips amount;
    };

    struct Progress {
        QString text;
        double fill;
    };

    RewardLadder(RewardData& counters, RewardStatus& statuses, RewardPreviousTask& targets,
                 Standing standing);

    /// Moves the task on to its next target where it is due for one. A rung that has been reached stays
    /// until it is collected.
    Rung rebuild(Task task);

    /// Marks the task complete when its target is reached and it is not collected yet, and says so.
    bool check(Task task);

    /// Nothing for the tasks that are simply done or not done.
    std::optional<Progress> progress(Task task) const;

    /// The base, compounded once for every rung climbed; without `dontdecrease` the first rung is free.
    static Chips GetIncrementValue(Chips basevalue, qint64 percentincrement, int rewardcount,
                                   bool dontdecrease);

private:
    qint64 statistic(Task task) const;
    qint64 target(Task task) const;
    bool isReached(Task task) const;

    // Each gives its task a target, and returns the number that the task shows.
    qint64 retarget(Task task);
    qint64 retargetAboveStatistic(Task task, qint64& target);
    qint64 retargetRooms();
    qint64 retargetRank();
    qint64 retargetGifts();
    qint64 retargetRoundsInARow();

    RewardData& counters_;
    RewardStatus& statuses_;
    RewardPreviousTask& targets_;
    Standing standing_;
};
