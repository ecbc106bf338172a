/*
 * Runs the reward records through a test game with fake settings and a fake web server: loading
 * and saving them, finding finished tasks, fetching the weekly rank and paying a rung. The records
 * are static members of GameRewards and LocalPlayer, so both spawned components work on the same
 * state and a test can set it directly. A check sends the request for the rank, and the answer
 * reaches the record in a later frame.
 */
#include "rewards/ladder/GameRewards.h"

#include "core/profile/LocalPlayer.h"
#include "rewards/ladder/HomeSceneRewards.h"
#include "support/GameTest.h"

#include <functional>

namespace {

struct GameRewardsTest : GameTest {
    GameRewards& rewards = spawn<GameRewards>();
    HomeSceneRewards& tab = spawn<HomeSceneRewards>();
};

} // namespace

TEST_F(GameRewardsTest, ReadsWhatItCanAndStoresEveryKeyInOrderOnQuitting)
{
    // Set beforehand so that the final 0 proves that an unreadable text resets the record instead
    // of leaving old values in it.
    GameRewards::playerStats.RewardNo = 3;
    LocalPlayer::_rewarddata = R"({"invite":2,"unknown":1,"Bet":9000000000})";
    LocalPlayer::_rewardsatus = R"({"task12":2,"task1":1})";
    // The text breaks off after a readable member, and none of it is used: LevelToset ends at -1,
    // not 5.
    LocalPlayer::_rewardprevious = R"({"LevelToset":5,)";
    LocalPlayer::_playerstats = "not JSON";
    rewards.GetRewardData();
    frame();
    engine.quit();

    EXPECT_EQ(platform.fakeSettings.savedText("_rewarddata"),
              R"({"RoundCount":0,"MaxBetCount":0,"ScoreHighCount":0,"Tab1":false,"Tab2":false,"Tab3":false,)"
              R"("Tab4":false,"Tab5":false,"Tab6":false,"GiftCount":0,"RoundRowcount":0,"Bet":9000000000,)"
              R"("rank":0,"Privateroom":false,"invite":2})");
    EXPECT_EQ(platform.fakeSettings.savedText("_rewardsatus"),
              R"({"task1":1,"task2":0,"task3":0,"task4":0,"task5":0,"task6":0,"task7":0,"task8":0,"task9":0,)"
              R"("task10":0,"task11":0,"task12":2})");
    EXPECT_EQ(GameRewards::Rewardprevious.LevelToset, -1);
    EXPECT_EQ(GameRewards::playerStats.RewardNo, 0);
}

TEST_F(GameRewardsTest, ACheckUsesTheRankThatAnEarlierOneAskedFor)
{
    LocalPlayer::_serverID = "7";
    const auto checkAndHear = [this](const QByteArray& rank) {
        // The list is taken before the answer is given, so a rank counts in the next check at the
        // earliest: 42 arrives after the second check and completes the rung for rank 500 in the
        // third. The answer "soon" is no number and leaves 42 standing.
        const QList<int> completed = rewards.CheckforRewardStatus();
        platform.fakeHttp.answer("otherplayer/9/7", R"({"success":true,"message":")" + rank + R"("})");
        frame();
        return completed;
    };

    EXPECT_THAT(checkAndHear("0"), testing::IsEmpty()) << "there is no ladder yet";
    rewards.SetRewards();
    EXPECT_THAT(checkAndHear("42"), testing::IsEmpty());
    EXPECT_THAT(checkAndHear("soon"), testing::ElementsAre(RewardLadder::WeeklyRank));
    EXPECT_EQ(GameRewards::RewardsTaskVariable.rank, 42);
}

TEST_F(GameRewardsTest, ARankIsTakenOnlyForTheRecordAndAccountThatItWasAskedFor)
{
    struct Change {
        const char* what;
        std::function<void()> happen;
        int rank;
    };
    for (const Change& change :
         {Change{.what = "nothing", .happen = [] {}, .rank = 42},
          Change{.what = "a restore", .happen = [] { LocalPlayer::_serverID = "8"; }, .rank = 0},
          Change{.what = "a logout", .happen = [] { LocalPlayer::_serverID.clear(); }, .rank = 0}}) {
        SCOPED_TRACE(change.what);
        LocalPlayer::_serverID = "7";
        // The record is static and survives from one case to the next; without the reset, the 42
        // of the first case would show up in the second.
        GameRewards::RewardsTaskVariable.rank = 0;
        rewards.CheckforRewardStatus();
        change.happen();
        platform.fakeHttp.answer("otherplayer/9/7", R"({"success":true,"message":"42"})");
        frame();
        EXPECT_EQ(GameRewards::RewardsTaskVariable.rank, change.rank);
    }
}

TEST_F(GameRewardsTest, ARungPaysOnceEvenIfTheGameIsKilled)
{
    constexpr int kRung = RewardLadder::PrivateRoom;
    tab.InitilizerewardData();
    tab.onRewardsCollectClick(kRung);

    GameRewards::RewardsTaskVariable.Privateroom = true;
    tab.showReward();
    EXPECT_TRUE(tab.bars.at(kRung).ready);
    tab.onRewardsCollectClick(kRung);
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), "110000");

    // Reads everything back from the settings with no quit before it, so collecting must have
    // saved the balance, the status and the count by itself.
    LocalPlayer::LoadLocalPlayer();
    rewards.GetRewardData();
    tab.InitilizerewardData();
    tab.showReward();
    tab.onRewardsCollectClick(kRung);

    EXPECT_TRUE(tab.bars.at(kRung).collected);
    EXPECT_EQ(LocalPlayer::balance(), 110'000);
    EXPECT_EQ(GameRewards::playerStats.RewardNo, 1);
    EXPECT_EQ(toasts(), QStringList({"This task is not yet complete", "You have recieved $100000 chips",
                                     "You have already Completed this task"}));
}
