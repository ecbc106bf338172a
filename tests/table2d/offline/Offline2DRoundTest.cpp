/*
 * Plays offline rounds and checks where the money ends up: in the profile, the daily tasks, the
 * saved settings and the chips that fly over the felt. The fixture spawns table, seat,
 * presentation and manager together, and the tests drive them with clicks, dice rolls, the back
 * key and a quit.
 */
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "table2d/display/OfflineBaccaratUIHandler.h"
#include "table2d/offline/OfflineBaccaratPlayer.h"
#include "table2d/offline/OfflineBaccaratTable.h"
#include "table2d/offline/OfflineSceneManager.h"

namespace {

class Offline2DRound : public GameTest {
protected:
    // The members below are spawned before this body runs, so the limit and the chips are set
    // after the table exists but before the frame at the end.
    Offline2DRound()
    {
        spawn<GameRewards>();
        engine.scenes().add<Component>("HomeScene");
        TAV_GameVar::joinedUpperLimit = 10'000;
        TAV_GameVar::SingleplayerChips = {10, 20, 50, 100};
        frame();
    }

    void playRound()
    {
        // Both rolls belong to one round: the first test counts a single history box after them. A
        // failed wait ends only this helper, not the test that called it.
        manager.ON_DICE_ROLL();
        manager.ON_DICE_ROLL();
        ASSERT_TRUE(runUntil([&] { return table.canPlaceBets.get(); }));
    }

    OfflineBaccaratTable& table = spawn<OfflineBaccaratTable>();
    OfflineBaccaratPlayer& seat = spawn<OfflineBaccaratPlayer>(table);
    OfflineBaccaratUIHandler& presentation = spawn<OfflineBaccaratUIHandler>(table);
    OfflineSceneManager& manager = spawn<OfflineSceneManager>(table, seat, presentation);
};

} // namespace

TEST_F(Offline2DRound, AnEmptyTableIsDealtToOnce)
{
    playRound();
    EXPECT_EQ(table.history.boxes.count(), 1);
    EXPECT_EQ(LocalPlayer::balance(), 10'000);
    EXPECT_EQ(LocalPlayer::Money(), 10'000);
}

TEST_F(Offline2DRound, ARoundCountsForTheDailyTasksButNotForTheStatistics)
{
    for (const char* spot : {"playerp", "bankerp", "tiep"})
        table.OnLineClicked(spot);
    playRound();
    // Three stakes of 10 make the 30. A win of the player or the banker brings back 20, and a tie
    // 90, its eightfold win plus the stake; the main bets a tie pushes are not winnings.
    EXPECT_EQ(LocalPlayer::_dailybettask1, 30);
    EXPECT_THAT(LocalPlayer::_dailywintask1, testing::AnyOf(20, 90));
    EXPECT_EQ(GameRewards::playerStats.TBetAmt + GameRewards::playerStats.TwinAmt, 0);
    EXPECT_EQ(journal(Journal::Clip).count("chipsound"), 1);
}

TEST_F(Offline2DRound, LeavingSavesTheForfeit)
{
    table.OnLineClicked("tiep");
    engine.pressBack();
    answer("yes");
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), "9990");
}

TEST_F(Offline2DRound, AQuitDuringTheResultStoresTheRoundAsTheCardsFall)
{
    for (const char* spot : {"playerp", "bankerp", "tiep"})
        table.OnLineClicked(spot);
    manager.ON_DICE_ROLL();
    run(1);
    engine.quit();
    // The quit has settled the round by now, so a tie must save 10,000 - 30 + 90 = 10,060.
    const Chips won = seat.settlement().winningBets.total();
    ASSERT_THAT(won, testing::AnyOf(20, 90));
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), QString::number(10'000 - 30 + won));
    EXPECT_EQ(platform.fakeSettings.savedText("_dailywintask1"), QString::number(won));
}

// A 50-chip that is lost leaves as a 50-chip, and one that wins comes home as one.
TEST_F(Offline2DRound, EveryChipLeavesItsSpotAsTheChipThatLayThere)
{
    table.OnButtonClicked("chipHigh");
    for (const char* spot : {"playerp", "bankerp", "pairp", "pairb"})
        table.OnLineClicked(spot);
    ASSERT_TRUE(runUntil([&] { return table.felt.flights().isEmpty(); }, 5));

    const ChipModel fifty{table.chips().GetChipObject(50)};
    // With the default tier, the check on the flights would also pass for a chip that lost its
    // value.
    ASSERT_NE(fifty.tier, ChipModel{}.tier);
    QSet<QString> flown;
    manager.ON_DICE_ROLL();
    manager.ON_DICE_ROLL();
    ASSERT_TRUE(runUntil([&] {
        for (const ChipFlight& flight : table.felt.flights()) {
            // Flights that start at the tray or the seat leave no spot, so their chips aren't
            // judged. The same flight can be seen in many frames, and the set keeps it once.
            if (flight.from != trayPlace() && flight.from != seatPlace(kLocalSeat)) {
                flown.insert(flight.from + " to " + flight.to);
                EXPECT_EQ(flight.model.tier, fifty.tier) << flight.from.toStdString();
            }
        }
        return table.canPlaceBets.get();
    }));
    // Both the loss of one main bet and the win or the loss of the other have flown.
    EXPECT_GE(flown.size(), 2) << flown.values().join(", ").toStdString();
}
