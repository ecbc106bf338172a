#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "table/offline/OfflineBotSimulation.h"
#include "table/offline/OfflineScene3DManager.h"
#include "table/offline/OfflineScene3DPlayer.h"
#include "table/offline/OfflineScene3DTable.h"
#include "table/stage/OfflineScene3DUIHandler.h"

#include <span>

using testing::Contains;

namespace {

class OfflineRound : public GameTest {
protected:
    OfflineRound()
    {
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
};

} // namespace

TEST_F(OfflineRound, TheVisitOpensQuietlyAndTheBotsStakesAreNoReasonToDeal)
{
    EXPECT_EQ(LocalPlayer::gameplayerofflineno, 1);
    EXPECT_EQ(LocalPlayer::Money(), 9970);
    EXPECT_FALSE(journal(Journal::Clip).contains("buttonclick"));
    manager.ON_DICE_ROLL();
    EXPECT_THAT(toasts(), Contains("There are no bets on table."));
    EXPECT_TRUE(table.canPlaceBets);
}

TEST_F(OfflineRound, AStakeStillInTheAirIsDealtToOnceAndTheRoundIsSaved)
{
    table.OnLineClicked("playerp");
    manager.ON_DICE_ROLL();
    manager.ON_DICE_ROLL();
    ASSERT_TRUE(runUntil([&] { return table.canPlaceBets.get(); }));

    ASSERT_EQ(table.history.boxes.count(), 1);
    const Chips balance = table.history.boxes.at(0).playerCircle == "win" ? 10'010 : 9'990;
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), QString::number(balance));
    EXPECT_GT(LocalPlayer::levelProgress(), 0);
    EXPECT_EQ(journal(Journal::Speech).last(), "Place  your  bets  please");
}

TEST_F(OfflineRound, BackClosesTheHistoryFirstAndLeavingForfeitsTheStakes)
{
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
    engine.pressBack();
    answer("yes");
    run(0.2);
    EXPECT_EQ(engine.scenes().name(), "HomeScene");
    EXPECT_EQ(LocalPlayer::balance(), 9990);
    EXPECT_EQ(platform.fakeSockets.takeSent("leave_room").size(), 1);
}

TEST_F(OfflineRound, TheStoreButtonLeavesWithoutAskingAndPaysWhatTheCardsHaveDecided)
{
    // Both sides staked: one of them wins unless the hands tie, when both lose.
    table.OnLineClicked("playerp");
    table.OnLineClicked("bankerp");
    manager.ON_DICE_ROLL();
    // The cards are out, and their payout is still to come.
    run(0.5);
    manager.GotoStore();
    run(0.2);
    EXPECT_EQ(engine.scenes().name(), "HomeScene");
    EXPECT_TRUE(TAV_GameVar::LoadStore);

    const auto total = [this](int first) {
        int sum = 0;
        for (const CardCode& card : std::span(seat.cards()).subspan(first, 3)) {
            if (card.size() == 2 && card[1] >= '1' && card[1] <= '9')
                sum += card[1].digitValue();
        }
        return sum % 10;
    };
    const Chips owed = total(0) == total(3) ? 9'980 : 10'000;
    EXPECT_EQ(LocalPlayer::balance(), owed);
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), QString::number(owed));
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
    for (const char* spot : {"playerp", "bankerp"})
        table.OnLineClicked(spot);
    const ChipModel fifty{table.chips().GetChipObject(50)};
    ASSERT_NE(fifty.tier, ChipModel{}.tier);
    int gathered = 0;
    manager.ON_DICE_ROLL();
    manager.ON_DICE_ROLL();
    ASSERT_TRUE(runUntil([&] {
        for (const ChipFlight& flight : table.felt.flights()) {
            if (flight.to == collectionPlace() && flight.from.endsWith(QString::number(kLocalSeat))) {
                ++gathered;
                EXPECT_EQ(flight.model.tier, fifty.tier) << flight.from.toStdString();
            }
        }
        return table.canPlaceBets.get();
    }));
    EXPECT_GT(gathered, 0);
}
