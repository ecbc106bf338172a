/*
 * Plays whole rounds through the offline table's manager with the player's seat, the bot and the
 * presentation all spawned, then checks the balance, the saved settings, the scene, the speech and
 * the chips in flight. A test stakes by clicking a line, rolls through the manager and lets time
 * run until the table takes bets again, which marks the end of a round. Balances live in
 * LocalPlayer and limits in TAV_GameVar, both static, so a test reads them without asking the
 * table.
 */
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "support/Rulebook.h"
#include "table/offline/OfflineBotSimulation.h"
#include "table/offline/OfflineScene3DManager.h"
#include "table/offline/OfflineScene3DPlayer.h"
#include "table/offline/OfflineScene3DTable.h"
#include "table/stage/OfflineScene3DUIHandler.h"

using testing::Contains;

namespace {

class OfflineRound : public GameTest {
protected:
    explicit OfflineRound(quint64 seed = 1) : GameTest(seed)
    {
        // The members below are spawned before this body runs, so the table, seat, bot and manager
        // already exist when the limit and the chips are set. The closing frame is then the first
        // to run with everything in place.
        spawn<GameRewards>();
        engine.scenes().add<Component>("HomeScene");
        TAV_GameVar::joinedUpperLimit = 10'000;
        TAV_GameVar::SingleplayerChips = {10, 20, 50, 100};
        frame();
    }

    OfflineScene3DTable& table = spawn<OfflineScene3DTable>();
    OfflineBotSimulation& bot = spawn<OfflineBotSimulation>(table);
    OfflineScene3DPlayer& seat = spawn<OfflineScene3DPlayer>(table, bot);
    OfflineScene3DUIHandler& presentation = spawn<OfflineScene3DUIHandler>(table);
    OfflineScene3DManager& manager = spawn<OfflineScene3DManager>(table, seat, bot, presentation);

    // The six cards lie with the player's three first, so 0 totals the player's hand and 3 the
    // banker's.
    int handTotal(int first) const { return Rulebook::total(seat.cards(), first); }

    /// Stakes 10 on the player alone, so that a payout, a lost stake and a stake given back all differ,
    /// and leaves by the store button once the cards are out and their payout is still to come. Returns
    /// the balance, which must also be the one saved.
    Chips leaveByTheStoreButtonWithAStakeOnThePlayer()
    {
        table.OnLineClicked("playerp");
        manager.ON_DICE_ROLL();
        run(0.5);
        manager.GotoStore();
        run(0.2);
        EXPECT_EQ(engine.scenes().name(), "HomeScene");
        EXPECT_TRUE(TAV_GameVar::LoadStore);
        EXPECT_EQ(platform.fakeSettings.savedText("_balance"), QString::number(LocalPlayer::balance()));
        return LocalPlayer::balance();
    }
};

} // namespace

TEST_F(OfflineRound, TheVisitOpensQuietlyAndTheBotsStakesAreNoReasonToDeal)
{
    EXPECT_EQ(LocalPlayer::gameplayerofflineno, 1);
    EXPECT_EQ(LocalPlayer::Money(), 9970);
    EXPECT_FALSE(journal(Journal::Clip).contains("buttonclick"));
    // The bot's chips are already down, as its Money shows, but with no stake of the player's own
    // the roll is turned away and the table stays open.
    manager.ON_DICE_ROLL();
    EXPECT_THAT(toasts(), Contains("There are no bets on table."));
    EXPECT_TRUE(table.canPlaceBets);
}

TEST_F(OfflineRound, AStakeStillInTheAirIsDealtToOnceAndTheRoundIsSaved)
{
    table.OnLineClicked("playerp");
    // No time passes between the tap and the two rolls, so the chip is still flying and the second
    // roll finds the first at work. One box in the history shows that a single round came of it.
    manager.ON_DICE_ROLL();
    manager.ON_DICE_ROLL();
    ASSERT_TRUE(runUntil([&] { return table.canPlaceBets.get(); }));

    ASSERT_EQ(table.history.boxes.count(), 1);
    // The seed's outcome is read from the history rather than assumed. The stake of 10 leaves
    // 9,990; a win returns 20 and makes 10,010, while a tie or a banker's win returns nothing.
    const Chips balance = table.history.boxes.at(0).playerCircle == "win" ? 10'010 : 9'990;
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), QString::number(balance));
    EXPECT_GT(LocalPlayer::levelProgress(), 0);
    EXPECT_EQ(journal(Journal::Speech).last(), "Place  your  bets  please");
}

TEST_F(OfflineRound, BackClosesTheHistoryFirstAndLeavingForfeitsTheStakes)
{
    // The connection must be open before leaving, since the last check counts the leave_room
    // message sent over it.
    CoreSocket::instance->connectUnlessConnecting();
    ASSERT_TRUE(runUntil([] { return CoreSocket::instance->IsConnectionOpen(); }));
    table.OnLineClicked("tiep");
    table.history.Display();
    engine.pressBack();
    EXPECT_FALSE(table.history.isActive());
    EXPECT_EQ(dialog(), "");

    engine.pressBack();
    EXPECT_EQ(dialog(), "Are you sure you want to exit?");
    // The key answers the open question no, rather than asking again.
    frame();
    engine.pressBack();
    EXPECT_TRUE(GeneralFX::instance->dialogs.isEmpty());
    // The question was dismissed by the press before, so this press asks it afresh and there is
    // something to answer.
    engine.pressBack();
    answer("yes");
    run(0.2);
    EXPECT_EQ(engine.scenes().name(), "HomeScene");
    // The 10 on the tie is not handed back on leaving: 10,000 less 10.
    EXPECT_EQ(LocalPlayer::balance(), 9990);
    EXPECT_EQ(platform.fakeSockets.takeSent("leave_room").size(), 1);
}

// The seeds deal the cards: 2 a round that the player wins, 24 a tie.
class OfflineRoundThePlayerWins : public OfflineRound {
protected:
    OfflineRoundThePlayerWins() : OfflineRound(2) {}
};

class OfflineRoundTied : public OfflineRound {
protected:
    OfflineRoundTied() : OfflineRound(24) {}
};

TEST_F(OfflineRoundThePlayerWins, TheStoreButtonLeavesWithoutAskingAndPaysWhatTheCardsHaveDecided)
{
    const Chips balance = leaveByTheStoreButtonWithAStakeOnThePlayer();
    ASSERT_GT(handTotal(0), handTotal(3)) << "the seed no longer deals the player's round";
    EXPECT_EQ(balance, 10'010) << "the stake back and as much again";
}

// A tie takes a stake on the player, so 9,990 is right here; 10,000 would mean that leaving had
// given the stake back.
TEST_F(OfflineRoundTied, TheStoreButtonKeepsTheStakeThatATieHasLost)
{
    const Chips balance = leaveByTheStoreButtonWithAStakeOnThePlayer();
    ASSERT_EQ(handTotal(0), handTotal(3)) << "the seed no longer deals a tie";
    EXPECT_EQ(balance, 9'990);
}

TEST_F(OfflineRound, APauseSavesTheBotsChipsAsTheTableLeavesThem)
{
    ASSERT_EQ(LocalPlayer::Money(), 9970);
    engine.pause();
    EXPECT_EQ(platform.fakeSettings.savedText("Money"), "9970");
}

// The dealer gathers a lost 50-chip as a 50-chip.
TEST_F(OfflineRound, ALostChipIsGatheredAsTheChipThatLayThere)
{
    table.OnButtonClicked("chipHigh");
    // With both sides staked one of them loses whatever the cards are, and a tie takes both, so
    // there is a lost chip to watch under any seed.
    for (const char* spot : {"playerp", "bankerp"})
        table.OnLineClicked(spot);
    const ChipModel fifty{table.chips().GetChipObject(50)};
    // If the 50-chip had the tier of a default model, the comparison below could not tell a kept
    // model from a forgotten one.
    ASSERT_NE(fifty.tier, ChipModel{}.tier);
    int gathered = 0;
    manager.ON_DICE_ROLL();
    manager.ON_DICE_ROLL();
    // The condition doubles as an observer: it looks over the flights at each check while the
    // round runs. One flight may be met several times, so the count matters only as being above
    // zero.
    ASSERT_TRUE(runUntil([&] {
        for (const ChipFlight& flight : table.felt.flights()) {
            if (flight.to == collectionPlace() && flight.from.endsWith(QString::number(kLocalSeat))) {
                ++gathered;
                EXPECT_EQ(flight.model.tier, fifty.tier) << flight.from.toStdString();
            }
        }
        return table.canPlaceBets.get();
    }));
    // Without a flight seen, the tier check would never have run and the test would prove nothing.
    EXPECT_GT(gathered, 0);
}
