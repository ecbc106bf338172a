#pragma once

#include <QList>

/// Counts a visit to a room and its rounds for the statistics and the reward ladder, and announces
/// the tasks that they complete.
class VisitTally {
public:
    static void countVisit();
    void countRound();
    /// The seats note their totals when a round starts, so this judges the round before.
    static void countHighestBet();

private:
    void CheckForCompletedRewards();

    int showrewardafter = 0;
    QList<int> ShownTaskList;
};
