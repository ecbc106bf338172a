/*
 * Plays rounds through the scripted server and checks where chips, the stored balance and the
 * reward counters end up. A test seats players, sends bet echoes, deals six card entries, then
 * waits for the payout or cuts it short with a new round, a lost room or a departure. kPlayerWins
 * doubles a stake on playerp and loses one on tiep, so stakes of 100 and 30 turn 10,000 into
 * 10,070. LocalPlayer and GameRewards are shared state that lasts from round to round within a
 * test, so loops compare with running totals.
 */
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "rewards/ladder/GameRewards.h"
#include "table/stage/HandTotals.h"
#include "table2d/rooms/ScriptedRoom.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class RoomRound : public BothRooms {
protected:
    /// Stakes 130 on a round that pays 200, whose cards are dealt but not yet paid out.
    void dealAWinOf200()
    {
        openTable();
        bet(kMe, "playerp", 100);
        bet(kMe, "tiep", 30);
        deal(kPlayerWins);
        wait(1);
    }

    /// The loss's notice names no winnings as a bet: they are in the balance under it already. Answered,
    /// it pays and counts them once, and they are stored.
    void expectWinningsKeptAtTheNotice()
    {
        EXPECT_THAT(dialog().toStdString(), testing::ContainsRegex(R"(\$0 (bets|will))"));
        EXPECT_EQ(LocalPlayer::balance(), kStart - 130 + 200);
        answer("yes"); // in front of any other notice
        EXPECT_TRUE(isHome());
        EXPECT_EQ(LocalPlayer::balance(), kStart - 130 + 200);
        EXPECT_EQ(savedBalance(), kStart - 130 + 200);
        EXPECT_EQ(GameRewards::playerStats.TwinAmt, 200);
    }
};
RUN_IN_BOTH_ROOMS(RoomRound);

TEST_P(RoomRound, TheTotalsCountOnlyCardsWhoseFaceShows)
{
    openTable();
    // Entries 0 to 2 are the player's cards and 3 to 5 the banker's, with "00" where no card is
    // drawn. The second list gives 2 + 3 + 2 = 7 against 4 + 2 = 6.
    for (const QStringList& cards :
         {kPlayerWins, QStringList{"c2", "h3", "d2", "s4", "d2", "00"},
          QStringList{"c3", "h4", "00", "s2", "d1", "c4"}, QStringList{"c2", "h3", "d2", "s5", "d0", "h4"}}) {
        SCOPED_TRACE(cards.join(' ').toStdString());
        deal(cards);
        // The last round's result stays until the deal begins.
        ASSERT_TRUE(runUntil([&] { return !totals().decided; }, 5));
        QString told;
        for (int frames = 0; frames < 20 / kFrameSeconds && !totals().decided; ++frames) {
            frame();
            const QStringList up = countableCards();
            if (totals().playerCircle->isEmpty())
                continue;
            told = QString("%1:%2 with %3").arg(totals().PlayerTotal, totals().BankerTotal, up.join(' '));
            ASSERT_EQ(told, QString("%1:%2 with %3")
                                .arg(Rulebook::total(up, 0))
                                .arg(Rulebook::total(up, 3))
                                .arg(up.join(' ')));
        }
        ASSERT_TRUE(totals().decided);
        // A slot without a card reads back as an empty string, so the markers are replaced before
        // comparing. All six positions must stay, since totals are counted from index 0 and index
        // 3.
        QStringList dealt = cards;
        std::ranges::replace(dealt, QString("00"), QString());
        EXPECT_EQ(countableCards(), dealt) << "the result is told as soon as the last card counts";
        waitOutResult();
        startRound();
    }
}

TEST_P(RoomRound, ATapIsOnlyARequestUntilItIsEchoed)
{
    openTable();
    table->OnLineClicked("tiep");
    EXPECT_THAT(sent("player_bet"),
                ElementsAre(R"({"type":"player_bet","chip_index":0,"bet_name":"tiep","bet_value":100})"));
    EXPECT_EQ(LocalPlayer::balance(), kStart);

    // The echo, not the tap, takes the 100. A's 500 lands on its own pile and costs the local
    // player nothing.
    bet(kMe, "tiep", 100);
    bet("A", "tiep", 500);
    wait(1);
    EXPECT_EQ(LocalPlayer::balance(), 9900);
    EXPECT_EQ(pileOn("tiep1"), 100);
    EXPECT_EQ(pileOn("tiep2"), 500);

    table->OnButtonClicked("clearall");
    EXPECT_THAT(sent("player_clear_all"), ElementsAre(R"({"type":"player_clear_all"})"));
    clearAll("A");
    EXPECT_FALSE(table->clearingall);
    EXPECT_EQ(LocalPlayer::balance(), 9900);
}

TEST_P(RoomRound, TheLimitCountsEchoedBetsAndThoseStillOnTheirWay)
{
    openTable(); // the limit is 5,000
    // Reading the sent messages also takes them, so a tap counts 1 if its request went out and 0
    // if it was refused.
    const auto tap = [this](const QString& chip) {
        table->OnButtonClicked(chip);
        table->OnLineClicked("playerp");
        return sent("player_bet").size();
    };
    // Two taps put 4,000 on their way; a third of 2,000 would make 6,000, so it sends nothing.
    EXPECT_EQ(tap("chip777") + tap("chip777"), 2);
    EXPECT_EQ(tap("chip777"), 0);
    // Neither is echoed in time: the server has refused them.
    wait(RoomTable::kEchoSeconds + 0.5);
    EXPECT_EQ(tap("chip777") + tap("chipHigh"), 2);
    // The server takes bets in turn, so the echo of the later one refuses the earlier one.
    bet(kMe, "playerp", 1000);
    // 1,000 echoed and twice 2,000 on their way make exactly 5,000, which is allowed; one more
    // chip is refused.
    EXPECT_EQ(tap("chip777") + tap("chip777"), 2);
    EXPECT_EQ(tap("chipLow"), 0);
    // Echoes that come after the wait count as they come.
    wait(RoomTable::kEchoSeconds + 0.5);
    bet(kMe, "playerp", 2000);
    bet(kMe, "playerp", 2000);
    EXPECT_EQ(LocalPlayer::balance(), kStart - 5000);
    EXPECT_EQ(tap("chipLow"), 0);
}

// No wait lies between the bets and their clears. The balance must be back at once, and two
// seconds later no late chip may have left a pile behind.
TEST_P(RoomRound, AClearReturnsChipsThatAreStillInTheAir)
{
    openTable();
    bet(kMe, "tiep", 200);
    clear(kMe, "tiep");
    EXPECT_EQ(LocalPlayer::balance(), kStart);
    bet(kMe, "quick", 100);
    bet(kMe, "bonus", 100);
    clearAll(kMe);
    wait(2);
    EXPECT_EQ(LocalPlayer::balance(), kStart);
    EXPECT_TRUE(table->felt.piles().isEmpty());
}

TEST_P(RoomRound, BadEchoesAndBadCardsMoveNoChip)
{
    openTable();
    bet(kMe, "playerp", 100);
    // In order: a line that does not exist, a negative amount, 10,000 when 9,900 is left, and a
    // stake with no player.
    bet(kMe, "dragon", 100);
    bet(kMe, "tiep", -100);
    bet(kMe, "tiep", kStart);
    bet("", "tiep", 100);
    clear(kMe, "dragon");
    roundBalance("", 5);
    // Each list is unusable as a result: empty, five entries, six blanks, and one with an entry
    // that names no card. None may pay or lose the stake of 100, so that the valid deal can still
    // settle it.
    for (const QStringList& cards : {QStringList{}, kPlayerWins.first(5), QStringList(6, "00"),
                                     QStringList{"c4", "d5", "00", "h1", "x", "00"}}) {
        deal(cards);
        waitOutResult();
    }
    EXPECT_EQ(LocalPlayer::balance(), 9900);
    EXPECT_TRUE(table->history.boxes.isEmpty());

    deal(kPlayerWins);
    // The same result sent twice pays once: 9,900 + 200 = 10,100.
    deal(kPlayerWins);
    waitOutResult();
    EXPECT_EQ(LocalPlayer::balance(), 10100);
    EXPECT_EQ(table->history.boxes.count(), 1);
}

// The server's figures already hold the payout, so taking them over early and then paying 1,000
// would end at 11,500. The seat stays at 9,500 until the result, while the level in the same
// update applies at once.
TEST_P(RoomRound, BalancesThatComeBeforeThePayoutAreNotPaidOnTop)
{
    openTable();
    bet(kMe, "playerp", 500);
    bet("A", "playerp", 100);
    deal(kPlayerWins);
    roundBalance("A", 10777);
    Player me = player(kMe, 10500);
    me.level = 9;
    tableUpdate(me);
    roundBalance(kMe, 10500);
    EXPECT_EQ(balanceOf(1), 9500);
    EXPECT_EQ(seat(1).occupant.playerLevel, 9);

    waitOutResult();
    EXPECT_EQ(balanceOf(1), 10500);
    // The client's own sum for A would be 10,000 - 100 + 200 = 10,100; the figure the server sent
    // takes its place.
    EXPECT_EQ(balanceOf(2), 10777);
    EXPECT_EQ(savedBalance(), 10500);
}

TEST_P(RoomRound, ARoundThatOvertakesTheResultBooksItOnce)
{
    openTable();
    Chips expected = kStart;
    int rounds = 0;
    // A step of 0.75 is three of wait's frames, so the next round cuts in at 33 different moments,
    // from right after the deal to 24 seconds later.
    for (double gap = 0; gap <= 24; gap += 0.75) {
        SCOPED_TRACE(gap);
        LocalPlayer::setLevelProgress(0);
        bet(kMe, "playerp", 100);
        bet(kMe, "tiep", 30);
        deal(kPlayerWins);
        wait(gap);
        startRound();
        expected += 70;
        ++rounds;
        EXPECT_EQ(savedBalance(), expected);
        EXPECT_GT(LocalPlayer::levelProgress(), 0);

        // Whatever is left of the old result plays out here and must not pay or count again.
        wait(30);
        EXPECT_EQ(LocalPlayer::balance(), expected);
        EXPECT_EQ(GameRewards::playerStats.TwinAmt, 200 * rounds);
        EXPECT_EQ(GameRewards::playerStats.TBetAmt, 130 * rounds);
        EXPECT_EQ(table->history.boxes.count(), rounds);
        EXPECT_TRUE(table->felt.piles().isEmpty());
    }
}

TEST_P(RoomRound, APlayerWhoLeavesBeforeThePayoutKeepsTheWinningsAndTheStakesCountOnce)
{
    dealAWinOf200();
    manager->goBack();
    answer("yes");
    EXPECT_TRUE(isHome());
    EXPECT_EQ(LocalPlayer::_dailybettask1, 130);
    EXPECT_EQ(GameRewards::playerStats.TBetAmt, 130);
    EXPECT_EQ(GameRewards::RewardsTaskVariable.Bet, 130);
    EXPECT_EQ(savedBalance(), kStart - 130 + 200);
    EXPECT_EQ(GameRewards::playerStats.TwinAmt, 200);
    EXPECT_EQ(LocalPlayer::_dailywintask1, 200);
}

TEST_P(RoomRound, AVisitEndedForSlownessBeforeThePayoutKeepsTheWinnings)
{
    dealAWinOf200();
    // Four reports go unanswered for 3.25 seconds before they are echoed. Two dialogs are then
    // open, and the helper answers the one in front.
    QStringList stamps;
    for (int late = 0; late < 4; ++late)
        stamps << reportRecord();
    wait(3.25);
    for (const QString& stamp : stamps)
        echo(stamp);
    EXPECT_EQ(GeneralFX::instance->dialogs.count(), 2);
    expectWinningsKeptAtTheNotice();
}

TEST_P(RoomRound, AConnectionLostBeforeThePayoutKeepsTheWinnings)
{
    dealAWinOf200();
    platform.fakeSockets.drop();
    run(1.1);
    expectWinningsKeptAtTheNotice();
}

TEST_P(RoomRound, APlayerRemovedBeforeThePayoutKeepsTheWinnings)
{
    dealAWinOf200();
    leave(kMe);
    expectWinningsKeptAtTheNotice();
}

TEST_P(RoomRound, ARoomClosedBeforeThePayoutKeepsTheWinnings)
{
    dealAWinOf200();
    send("game_over");
    expectWinningsKeptAtTheNotice();
}

TEST_P(RoomRound, ASeatThatTheServerFreesBeforeThePayoutStillPaysTheWinnings)
{
    dealAWinOf200();
    // This list has no local player, so seat 1 goes to A. The win must reach the profile all the
    // same when the player leaves.
    send("table_info", tableOf({"A", "B"}));
    ASSERT_FALSE(seat(1).holdsLocalPlayer());
    // Leaving forfeits only what no cards have decided.
    manager->goBack();
    answer("yes");
    EXPECT_TRUE(isHome());
    EXPECT_EQ(LocalPlayer::balance(), kStart - 130 + 200);
    EXPECT_EQ(savedBalance(), kStart - 130 + 200);
}

// The win ends at 10,100, and finishing the level adds 2,500. The server's 10,100 lacks that
// bonus, so the client keeps 12,600 and reports it. In the next round the server's 12,500 includes
// it, and adding it again would give 15,000.
TEST_P(RoomRound, TheLevelUpBonusSurvivesAServerThatHasNotHeardOfIt)
{
    openTable();
    LocalPlayer::setLevelProgress(99.9F);
    bet(kMe, "playerp", 100);
    deal(kPlayerWins);
    waitOutResult();
    sent();
    roundBalance(kMe, 10100);
    EXPECT_EQ(balanceOf(1), 10100 + kLevelTwoBonus);
    EXPECT_THAT(sent("set_player_info").join("").toStdString(), testing::HasSubstr(R"("balance":12600)"));

    startRound();
    bet(kMe, "playerp", 100);
    deal(kBankerWins);
    roundBalance(kMe, 10000 + kLevelTwoBonus); // by now it has
    waitOutResult();
    EXPECT_EQ(balanceOf(1), 10000 + kLevelTwoBonus);
    EXPECT_EQ(LocalPlayer::balance(), 10000 + kLevelTwoBonus);
}

TEST_P(RoomRound, EachBonusIsPaidOnceThoughTheServerIsAlwaysOneBehind)
{
    openTable();
    for (const bool beforePayout : {true, true, false, false}) {
        const qint64 level = LocalPlayer::level();
        // Taken before the bet, this holds the bonuses of earlier rounds but not the one about to
        // be earned, so adding 100 gives a balance that is one bonus short.
        const Chips reported = LocalPlayer::balance();
        LocalPlayer::setLevelProgress(99.99F);
        bet(kMe, "playerp", 100);
        deal(kPlayerWins);
        if (beforePayout)
            roundBalance(kMe, reported + 100);
        waitOutResult();
        const Chips paid = LocalPlayer::balance();
        if (!beforePayout)
            roundBalance(kMe, reported + 100);
        ASSERT_EQ(LocalPlayer::level(), level + 1);
        EXPECT_EQ(balanceOf(1), paid) << "from level " << level;
        startRound();
    }
}

TEST_P(RoomRound, ALoneBonusStakeIsCarriedAndOnlyItsOwnerIsTold)
{
    const QString hint = "To win bonus bet you must bet on either player or banker.";
    const auto hintShows = [&] { return runUntil([&] { return toasts().contains(hint); }, 30); };
    openTable();
    bet("A", "bonus", 700);
    deal(kPlayerWins);
    EXPECT_FALSE(hintShows());
    startRound();
    bet(kMe, "bonus", 50);
    deal(kPlayerWins);
    EXPECT_TRUE(hintShows());
    startRound();

    // The stakes are neither returned nor taken a second time: 10,000 - 50 leaves 9,950, and
    // TotalBets counts just the local player's part.
    EXPECT_EQ(pileOn("bonus1"), 50);
    EXPECT_EQ(pileOn("bonus2"), 700);
    EXPECT_EQ(table->TotalBets, 50);
    EXPECT_EQ(LocalPlayer::balance(), 9950);
}

TEST_P(RoomRound, WhoeverIsSeatedAfterTheCardsStillHearsTheirResult)
{
    startRound();
    deal(kPlayerWins);
    send("table_info", tableOf({kMe}));
    waitOutResult();
    EXPECT_THAT(journal(Journal::Speech), Contains("player is 9 banker is 3 player natural win."));
}

TEST_P(RoomRound, RoundsAreCountedAndTheHighestBetLagsOne)
{
    openTable();
    EXPECT_EQ(journal(Journal::Speech).count("Place  your  bets  please"), byRoom(1, 0));
    QList<qint64> counts;
    // The counter read after a deal does not hold that round yet. The first round, level with the
    // rival's 500, counts and shows in the second reading; the second, 500 against 600, does not,
    // so the third reading is still 1.
    for (const Chips rival : {500, 600, 0}) {
        bet(kMe, "playerp", 500);
        bet("A", "playerp", rival);
        deal(kBankerWins);
        counts << GameRewards::RewardsTaskVariable.ScoreHighCount;
        startRound();
    }
    EXPECT_THAT(counts, ElementsAre(0, 1, 1));
    EXPECT_EQ(GameRewards::playerStats.TRoundNo, 4);
    EXPECT_EQ(GameRewards::RewardsTaskVariable.RoundCount, 4);
}

TEST_P(RoomRound, FinishedTasksAreAnnouncedOneARoundFromTheThird)
{
    GameRewards::instance->SetRewards();
    GameRewards::RewardsTaskVariable.Privateroom = true;
    LocalPlayer::setLevel(50);
    ASSERT_EQ(GameRewards::instance->CheckforRewardStatus().size(), 3);
    QList<qsizetype> announced;
    for (int round = 0; round < 6; ++round) {
        startRound();
        announced << journal(Journal::Clip).count("rewards_popup_sound");
    }
    // The journal keeps its entries, so these are running totals: nothing for two rounds, then one
    // more each round until the three tasks are used up.
    EXPECT_THAT(announced, ElementsAre(0, 0, 1, 2, 3, 3));
}

TEST_P(RoomRound, WhoeverArrivesBetweenRoundsIsAskedToWait)
{
    send("table_info", tableOf({kMe}));
    run(1.3);
    EXPECT_TRUE(manager->WaitForroundToast);
    startRound();
    EXPECT_FALSE(manager->WaitForroundToast);
}

} // namespace
