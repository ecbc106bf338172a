/*
 * Climbs the reward ladder without a running game, on plain records that the fixture owns. Each
 * call builds a new RewardLadder over them, so what lasts between calls lives in the counters,
 * statuses, targets and standing. A test raises a statistic, sees the task complete, marks it
 * Collected and calls rebuild(), which sets the next target and returns its text and amount.
 */
#include "rewards/ladder/RewardLadder.h"

#include "support/GameTest.h"

using enum RewardLadder::Task;
using enum RewardStatus::Status;

namespace {

struct RewardLadderTest : testing::Test {
    RewardLadder ladder() { return {counters, statuses, targets, standing}; }

    QString rebuild(RewardLadder::Task task)
    {
        const RewardLadder::Rung rung = ladder().rebuild(task);
        return rung.text + " = " + QString::number(rung.amount);
    }

    QString collect(RewardLadder::Task task)
    {
        // The order matters: the rung must be complete before it is marked, and it is the rebuild
        // after the mark that moves on to the next rung.
        EXPECT_TRUE(ladder().check(task));
        statuses[task] = Collected;
        return rebuild(task);
    }

    RewardData counters;
    RewardStatus statuses;
    RewardPreviousTask targets;
    RewardLadder::Standing standing{.level = 1, .roomsUnlocked = 1};
};

} // namespace

TEST_F(RewardLadderTest, ANewPlayerStartsOnTheFirstRungs)
{
    const QStringList expected{"Reach level 5 = 10000",
                               "Play for 25 rounds = 5000",
                               "Bet 1M on table(Tournament and Multiplayer only). = 50000",
                               "Unlock 5 rooms. = 100000",
                               "Get highest score on table in 50 rounds. = 10000",
                               "Rank 500 on  weekly leaderboard. = 20000",
                               "Max bet for 10 rounds. = 20000",
                               "Send/Ask for 5 gifts. = 20000",
                               "Play for 10 rounds on single table in a row. = 20000",
                               "Play on all tournament tables. = 50000",
                               "Create private room and play. = 100000"};
    for (int key = 0; key < RewardLadder::kTaskCount; ++key) {
        EXPECT_EQ(rebuild(RewardLadder::Task(key)), expected[key]);
        EXPECT_FALSE(ladder().check(RewardLadder::Task(key))) << key;
    }
    // Nine targets for eleven tasks: the tournament tables and the private room have no number to
    // store.
    EXPECT_EQ(toJson(targets), R"({"LevelToset":5,"playGamesnum":25,"Betamount":1000000,"unlockcount":5,)"
                               R"("scorehigh":50,"ranktoset":500,"maxbetround":10,"giftcount":5,)"
                               R"("playfrorounds":10})");
}

TEST_F(RewardLadderTest, ARungPassedBetweenTwoChecksWaitsToBeCollected)
{
    for (int key = ReachLevel; key <= RoundsInARow; ++key) {
        const auto task = RewardLadder::Task(key);
        // A task without a target aims above its present count, as a bet of 1.5M that starts at
        // 10M shows further down. Counts left over from the previous round could therefore start
        // this task on a higher rung.
        counters = {};
        standing = {.level = 1, .roomsUnlocked = 1};
        const QString first = rebuild(task);

        counters = {.RoundCount = 60,
                    .MaxBetCount = 25,
                    .ScoreHighCount = 120,
                    .GiftCount = 12,
                    .RoundRowcount = 10,
                    .Bet = 20'000'000,
                    .rank = 7};
        standing = {.level = 15, .roomsUnlocked = 5};
        EXPECT_EQ(rebuild(task), first);
        // Repeated to show that a complete rung stays until it is collected: 60 rounds still wait
        // on the target of 25.
        EXPECT_EQ(rebuild(task), first);
        EXPECT_EQ(statuses[task], Complete) << key;
    }
}

TEST_F(RewardLadderTest, ACollectedTaskAimsAboveItsStatisticUntilTheRungsRunOut)
{
    rebuild(ReachLevel);
    standing.level = 10;
    EXPECT_EQ(collect(ReachLevel), "Reach level 20 = 40000");
    EXPECT_EQ(statuses[ReachLevel], NotComplete);

    // No rung lies above level 1000. The target falls back to 1, and the task stays incomplete
    // although the level exceeds it.
    standing.level = 1000;
    EXPECT_EQ(collect(ReachLevel), "Reach level 1 = 10000");
    EXPECT_FALSE(ladder().check(ReachLevel));
}

TEST_F(RewardLadderTest, TheRoomsPayOnce)
{
    rebuild(UnlockRooms);
    standing.roomsUnlocked = 5;
    EXPECT_EQ(collect(UnlockRooms), "Unlock 10 rooms. = 120000");
    // Even 17 rooms do not complete the target of 10, so the task cannot pay a second time.
    standing.roomsUnlocked = 17;
    EXPECT_FALSE(ladder().check(UnlockRooms));
}

TEST_F(RewardLadderTest, TheRankClimbsOneRungAtATimeAndEndsAtFirstPlace)
{
    rebuild(WeeklyRank);
    counters.rank = 1;
    EXPECT_EQ(collect(WeeklyRank), "Rank 250 on  weekly leaderboard. = 30000");
    // Rank 1 beats every target at once, yet each collection moves a single rung. The final 1
    // comes twice because collecting first place leaves the target there. The last amount equals
    // 20000 raised by half nine times and rounded down each time: 30000, 45000, 67500 and so on to
    // 768865.
    for (const int next : {100, 50, 25, 10, 5, 3, 2, 1, 1}) {
        collect(WeeklyRank);
        EXPECT_EQ(targets.ranktoset, next);
    }
    EXPECT_EQ(rebuild(WeeklyRank), "Rank 1 on  weekly leaderboard. = 768865");
    EXPECT_FALSE(ladder().check(WeeklyRank));
}

TEST_F(RewardLadderTest, TheTopGiftRungPaysOnce)
{
    rebuild(SendGifts);
    counters.GiftCount = 600;
    EXPECT_EQ(collect(SendGifts), "Send/Ask for 500 gifts. = 151875");
    // With 600 gifts the top target of 500 is already met, so it can be collected at once. The
    // extra rebuild after it shows that the rung does not open again.
    collect(SendGifts);
    rebuild(SendGifts);
    EXPECT_FALSE(ladder().check(SendGifts));
}

TEST_F(RewardLadderTest, EveryNewRunStartsFromNothingAndTheRunsGoRound)
{
    targets.playfrorounds = 200;
    counters.RoundRowcount = 200;
    EXPECT_EQ(collect(RoundsInARow), "Play for 500 rounds on single table in a row. = 640000");
    EXPECT_EQ(counters.RoundRowcount, 0);

    counters.RoundRowcount = 500;
    EXPECT_EQ(collect(RoundsInARow), "Play for 0 rounds on single table in a row. = 10000");
    // With a target of 0 a plain division would be 0/0; the bar is full instead, and the rung can
    // be collected without playing a round.
    EXPECT_EQ(ladder().progress(RoundsInARow)->fill, 1);
    EXPECT_EQ(collect(RoundsInARow), "Play for 10 rounds on single table in a row. = 20000");
}

TEST_F(RewardLadderTest, ProgressIsShownWhereThereIsSomethingToCount)
{
    counters = {.Tab1 = true, .Tab3 = true, .Bet = 1'500'000};
    rebuild(BetChips);
    EXPECT_EQ(ladder().progress(BetChips)->text, "1.5M/10M");
    EXPECT_DOUBLE_EQ(ladder().progress(BetChips)->fill, 0.15);
    EXPECT_EQ(ladder().progress(AllTournaments)->text, "2/3");
    EXPECT_FALSE(ladder().progress(WeeklyRank));
    EXPECT_FALSE(ladder().progress(PrivateRoom));
}
