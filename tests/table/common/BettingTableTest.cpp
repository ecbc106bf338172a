/*
 * Checks the betting rules of a table by tapping it as a player would and reading back stakes,
 * balance, messages and counters. The fixture's sit makes a table and a seat from a set of rules
 * and must come before any tap; announce then settles a round where one is needed. Running the
 * same taps under different RackRules and SeatRules shows where the tables differ. Balance, limit
 * and reward counts are static, so all tables made in one test share them.
 */
#include "table/common/BettingTable.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "table/offline/OfflineSeat.h"

using enum BetLine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString kOverLimit = "You cannot bet more than max bet limit.";
const QString kBothSides = "You cannot bet on both player and banker.";

class Betting : public GameTest {
protected:
    // Calling this again makes a new table and seat and points the fixture at them. The closing
    // frame lets both start before the first tap.
    void sit(Chips balance, const RackRules& rack = kOfflineRack, const SeatRules& rules = kOfflineSeat)
    {
        LocalPlayer::setBalance(balance);
        TAV_GameVar::joinedUpperLimit = 300;
        table = &spawn<BettingTable>(rack);
        seat = &spawn<OfflineSeat>(*table, rules);
        // Of these, chipLow, chipMid and chip777 pick 10, 20 and 100, and a new table starts on
        // 10.
        table->SetValidChips({{10, 20, 50, 100}});
        table->canPlaceBets = true;
        frame();
    }

    /// Taps spots and rack controls by name.
    void tap(const QString& names)
    {
        for (const QString& name : names.split(' '))
            betLineNamed(name) ? table->OnLineClicked(name) : table->OnButtonClicked(name);
    }

    void announce(const QString& cards)
    {
        seat->CalculateResultForCards(toRoundCards(cards.split(' ')).value());
        seat->announceResult();
    }

    void nextRound()
    {
        table->RestTable();
        seat->ON_ROUND_STARTED();
    }

    const BetMap& stakes() { return seat->ledger().openStakes(); }

    BettingTable* table = nullptr;
    TableSeat* seat = nullptr;
};

} // namespace

TEST_F(Betting, TheLimitMayBeReachedButNotPassed)
{
    sit(1000);
    // Three stakes of 100 reach the limit of 300 exactly, so the 10 on quick is the one refused.
    tap("chip777 playerp bankerp tiep chipLow quick");
    EXPECT_EQ(stakes(), (BetMap{{Player, 100}, {Banker, 100}, {Tie, 100}}));
    EXPECT_EQ(LocalPlayer::balance(), 700);
    EXPECT_THAT(toasts(), ElementsAre(kOverLimit));
}

TEST_F(Betting, ALowBalanceIsMentionedOnceAndRefusedEveryTime)
{
    sit(30);
    const auto warnsAfter = [this](const QString& taps) {
        tap(taps);
        const bool warned = dialog().startsWith("Your balance is low");
        // An unanswered dialog would stay in front and count as a warning for the next taps.
        if (warned)
            answer("yes");
        frame();
        return warned;
    };
    // The first tap leaves 20 of 30 and warns; the second spends them in silence; the last two
    // find nothing left.
    EXPECT_TRUE(warnsAfter("tiep"));
    EXPECT_FALSE(warnsAfter("chipMid tiep"));
    EXPECT_TRUE(warnsAfter("tiep"));
    EXPECT_TRUE(warnsAfter("tiep"));
    EXPECT_EQ(stakes(), (BetMap{{Tie, 30}}));
}

TEST_F(Betting, NothingMovesWhileBetsAreClosed)
{
    sit(1000);
    tap("tiep");
    table->canPlaceBets = false;
    tap("tiep clearall rebet clear tiep");
    EXPECT_EQ(stakes(), (BetMap{{Tie, 10}}));
    EXPECT_THAT(toasts(), testing::IsSupersetOf({"Bet Closed! Wait for the new round.", "Round Closed"}));
}

TEST_F(Betting, ChipsInTheAirAreTakenBackToo)
{
    sit(1000);
    // Choosing a chip ends the clearing, so that the second pass can place again.
    for (const char* takeBack : {"clear tiep chipLow", "clearall"}) {
        tap("tiep");
        run(0.5);
        tap("tiep");
        // The first chip has had 0.6 s to land and the second only 0.1 s, so one lies on the pile
        // and one is in flight.
        run(0.1);
        tap(takeBack);
        run(1);
        EXPECT_EQ(LocalPlayer::balance(), 1000) << takeBack;
        EXPECT_EQ(table->TotalBets, 0) << takeBack;
        EXPECT_THAT(table->felt.piles(), IsEmpty()) << takeBack;
        EXPECT_EQ(table->history.TotalSessionBetstext.get(), "$0") << takeBack;
    }
}

TEST_F(Betting, APileStopsGrowingButItsStakeDoesNot)
{
    sit(1000);
    for (int chip = 0; chip < 11; ++chip)
        tap("quick");
    run(0.4);
    EXPECT_EQ(table->felt.piles()["quick1"].lineChips.size(), 10);
    EXPECT_EQ(table->felt.piles()["quick1"].stake, 110);
}

TEST_F(Betting, ARebetReplaysTheLastRoundOnceAndSilently)
{
    sit(1000);
    tap("tiep chipMid playerp playerp");
    // The banker wins 7 to 6, so the stakes on tie and player are both lost and only a rebet can
    // bring them back.
    announce("c1 c5 00 d1 d6 00");
    nextRound();
    tap("rebet rebet");
    EXPECT_EQ(stakes(), (BetMap{{Tie, 10}, {Player, 40}}));
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(Betting, EachTableHasItsOwnRebet)
{
    struct Case {
        RackRules rules;
        Chips balance;
        BetMap placed;
        QStringList said;
    };
    // The saved round costs 210. With 115, two tables place what fits, 100 and then 10, and the
    // room places nothing. With 1000 the 2D table still leaves out the banker, because the player
    // is staked. A case without placed expects no stakes.
    const Case cases[] = {
        {.rules = kOfflineRack, .balance = 115, .placed = {{Player, 100}, {Tie, 10}}, .said = {kOverLimit}},
        {.rules = kRoomRack, .balance = 115, .said = {"You dont have enough balance to rebet."}},
        {.rules = kOffline2DRack, .balance = 115, .placed = {{Player, 100}, {Tie, 10}}},
        {.rules = kOffline2DRack,
         .balance = 1000,
         .placed = {{Player, 100}, {Tie, 10}},
         .said = {kBothSides}},
    };
    for (const Case& c : cases) {
        // Lets earlier toasts leave the screen, since the whole list is compared.
        run(3);
        sit(c.balance, c.rules);
        table->SetBetHistory({{Player, 100}, {Banker, 100}, {Tie, 10}});
        tap("rebet");
        EXPECT_EQ(stakes(), c.placed);
        EXPECT_EQ(toasts(), c.said);
    }
}

TEST_F(Betting, OnlyTheRoomForgetsARebetOverTheLimit)
{
    for (const auto& [rules, placed] : {std::pair{kOfflineRack, 295}, std::pair{kRoomRack, 0}}) {
        sit(1000, rules);
        table->SetBetHistory({{Tie, 295}});
        // The 10 on quick makes the rebet 305, over the limit of 300. After clearall the 295 would
        // fit, and only the offline rack still remembers it.
        tap("quick rebet clearall rebet");
        EXPECT_EQ(stakes().total(), placed);
    }
}

TEST_F(Betting, OnlyThe2DRoomRefusesATapOnTheOtherSide)
{
    sit(1000, kOffline2DRack);
    tap("playerp bankerp");
    EXPECT_EQ(stakes().total(), 20);
    sit(1000, kRoom2DRack);
    tap("playerp bankerp");
    EXPECT_THAT(toasts(), ElementsAre(kBothSides));
    tap("clear playerp chipLow bankerp");
    EXPECT_EQ(stakes(), (BetMap{{Banker, 10}}));
}

TEST_F(Betting, StakesAreCountedOnceAsTheCardsDecideThemAndACarriedBonusCountsAgain)
{
    spawn<GameRewards>();
    sit(1000);
    // The trailing clear leaves undo switched on, so that the next round can be seen to switch it
    // off.
    tap("chip777 bonus tiep tiep clear");
    const auto expectCounted = [](Chips total, qint64 atLimit) {
        EXPECT_EQ(GameRewards::playerStats.TBetAmt, total);
        EXPECT_EQ(GameRewards::RewardsTaskVariable.Bet, total);
        EXPECT_EQ(GameRewards::RewardsTaskVariable.MaxBetCount, atLimit);
        EXPECT_EQ(LocalPlayer::_dailybettask1, total);
    };
    expectCounted(0, 0);
    announce("c1 c5 00 d1 d6 00");
    EXPECT_THAT(toasts(), testing::Contains("To win bonus bet you must bet on either player or banker."));
    // Counted already, for a player who leaves now; the next round must not count them again.
    expectCounted(300, 1);
    nextRound();
    expectCounted(300, 1);
    EXPECT_EQ(table->TotalBets, 100);
    EXPECT_THAT(table->felt.piles().keys(), ElementsAre("bonus1"));
    EXPECT_EQ(LocalPlayer::balance(), 700);
    EXPECT_FALSE(table->rack.UndoSet);
    announce("c1 c5 00 d1 d6 00");
    // The carried 100 adds to the 300, but is below the limit and so not another maximum bet.
    expectCounted(400, 1);
}

TEST_F(Betting, ALevelPaysItsBonusOnceAtEachTablesRate)
{
    struct Case {
        SeatRules rules;
        qint64 from;
        Chips bonus;
        bool unlocks;
    };
    LocalPlayer::_activetask1 = 1;
    for (const Case& c : {Case{.rules = kOfflineSeat, .from = 4, .bonus = 20'000, .unlocks = true},
                          Case{.rules = kOffline2DSeat, .from = 4, .bonus = 20'000, .unlocks = false},
                          Case{.rules = kOffline2DSeat, .from = 9, .bonus = 35'000, .unlocks = true},
                          Case{.rules = kRoomSeat, .from = 1, .bonus = 2'500, .unlocks = false}}) {
        LocalPlayer::setLevel(c.from);
        LocalPlayer::setLevelProgress(99.99F);
        LocalPlayer::_dailybetunlocktask4 = false;
        sit(1000, kOfflineRack, c.rules);
        // Both stakes of 10 lose, as 6 and 7 are no tie and their sum of 13 pays nothing on quick;
        // 980 is left before the bonus.
        tap("tiep quick");
        announce("c1 c5 00 d1 d6 00");
        seat->UpdateLevelProgress();
        EXPECT_EQ(LocalPlayer::balance(), 980 + c.bonus);
        EXPECT_EQ(LocalPlayer::_dailybetunlocktask4, c.unlocks);
    }
}

TEST_F(Betting, TheStripKeepsTheLatestRoundsAndMarksTiedPairs)
{
    sit(1000);
    for (int round = 0; round < HistoryPanel::stripLength(); ++round)
        announce("c1 c5 00 d1 d6 00");
    announce("c3 d3 00 d1 d5 00");
    announce("c3 d3 00 h3 s3 00");

    const auto& strip = table->history.strip;
    EXPECT_EQ(strip.count(), HistoryPanel::stripLength());
    EXPECT_EQ(table->history.boxes.count(), HistoryPanel::stripLength() + 2);
    const auto circles = [&](int at) { return strip.at(at).playerCircle + " " + strip.at(at).bankerCircle; };
    // The newest round is at 0: 6 to 6 with a pair on both sides, then 6 to 6 with the player's
    // pair alone, then the banker's 7 to 6.
    EXPECT_THAT((QStringList{circles(0), circles(1), circles(2)}),
                ElementsAre("tie tie", "lose tie", "lose win"));
}
