/*
 * Tests the offline dealer, the player's seat and the bot one step at a time, with no manager to
 * run the round. A test places chips, settles both seats on cards it has written out, and then
 * plays the collecting and paying routines itself in the order it wants to observe. Settling has
 * to come before those routines, as they act on its outcome. Chips, steering and winnings pass
 * through the static TAV_GameVar and LocalPlayer, so tests set these before the step that reads
 * them.
 */
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "table/offline/DealRig.h"
#include "table/offline/OfflineBotSimulation.h"
#include "table/offline/OfflineScene3DPlayer.h"
#include "table/offline/OfflineScene3DTable.h"

#include <tuple>

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class OfflineTable : public GameTest {
protected:
    OfflineTable()
    {
        TAV_GameVar::joinedUpperLimit = 10'000;
        spawn<GameRewards>();
        table.SetValidChips({{10, 20, 50, 100}});
        // With no manager in the fixture the table is opened by hand; the bot does not bet at a
        // closed one.
        table.canPlaceBets = true;
    }

    // Settles a round written as six codes, the player's three and then the banker's, where 00
    // stands for a third card not drawn. Time runs first because chips fly to their spots. The
    // seat goes before the bot, whose call is given the spots lit by the seat's settlement.
    void settleWith(const QString& text)
    {
        const RoundCards cards = toRoundCards(text.split(' ')).value();
        run(1.1);
        seat.CalculateResultForCards(cards);
        seat.announceResult();
        bot.CalculateResultForCards(cards, litSpots(seat.settlement()));
    }

    // Runs a routine to its end and one frame more, so that checks see the state after its last
    // step. A failed ASSERT here leaves this helper only, and the calling test goes on.
    void play(Routine routine)
    {
        const RoutineHandle handle = start(std::move(routine));
        ASSERT_TRUE(runUntil([&] { return !handle.isRunning(); }));
        frame();
    }

    /// Has the bot bet until each of its three spots holds a chip.
    void coverTheBotsSpots()
    {
        // The loop counts piles and not bets, since a second chip on the same spot adds no pile.
        while (table.felt.piles().size() < 3) {
            bot.toggleNumberOfBets();
            run(1.1);
        }
    }

    OfflineScene3DTable& table = spawn<OfflineScene3DTable>();
    OfflineBotSimulation& bot = spawn<OfflineBotSimulation>(table);
    OfflineScene3DPlayer& seat = spawn<OfflineScene3DPlayer>(table, bot);
};

} // namespace

// Sets Lastwin to 8 before both deals and expects the second to equal the first just when the
// first suits the tapped spot. With playerp tapped, a player's two-card total of 8 must come back
// card for card, and one of 6 must not; quick never repeats. A new rig for each visit keeps
// earlier rounds out of it.
TEST_F(OfflineTable, ASteeredDealRepeatsExactlyTheRoundsThatSuitTheLastTap)
{
    using Suits = bool (*)(const RoundResult&);
    const std::pair<const char*, Suits> cases[] = {
        {"playerp", [](const RoundResult& r) { return r.player.twoCardTotal >= 7; }},
        {"bankerp", [](const RoundResult& r) { return r.banker.twoCardTotal >= 7; }},
        {"quick", [](const RoundResult&) { return false; }},
    };
    for (const auto& [spot, suits] : cases) {
        table.OnLineClicked(spot);
        for (int visit = 0; visit < 30; ++visit) {
            DealRig dealer;
            TAV_GameVar::Lastwin = 8;
            const RoundCards first = dealer.deal();
            // The first deal must have used Lastwin up, leaving 0; the exchange checks that and
            // sets it to 8 again for the second deal.
            ASSERT_EQ(std::exchange(TAV_GameVar::Lastwin, 8), 0);
            ASSERT_EQ(dealer.deal() == first, suits(countHands(first))) << spot;
        }
    }
}

TEST_F(OfflineTable, ASteeredTieRepeatsOnlyHighTiesAndNeverTwiceRunning)
{
    TAV_GameVar::playerChoosen = "tiep";
    DealRig dealer;
    RoundCards previous;
    int repeats = 0;
    bool justRepeated = false;
    for (int round = 0; round < 800; ++round) {
        TAV_GameVar::Lastwin = 8;
        const RoundCards cards = dealer.deal();
        // The exchange hands back the round before and stores this one in the same step. In the
        // first pass that is an empty round, which no deal equals.
        const bool repeated = cards == std::exchange(previous, cards);
        const RoundResult result = countHands(cards);
        ASSERT_FALSE(repeated && (justRepeated || !result.isTie() || result.player.twoCardTotal < 6));
        // Assigns from the right: the flag is kept for the next round, then counted as 0 or 1.
        repeats += justRepeated = repeated;
    }
    // The rules above hold trivially if nothing is ever repeated, so at least one of the 800
    // rounds must be.
    EXPECT_GT(repeats, 0);
}

TEST_F(OfflineTable, WinningsAreCreditedAsTheyArriveAndThePlateFollows)
{
    // Three stakes of 10 bring 10,000 down to 9,970. The cards give 8 against 7 with a pair of
    // fours, so the player pays 20 and the pair 120, both with the stake included, and the tie is
    // lost.
    for (const char* spot : {"playerp", "pairp", "tiep"})
        table.OnLineClicked(spot);
    settleWith("c4 d4 00 d1 d6 00");
    EXPECT_THAT(table.felt.winLinename(), UnorderedElementsAre("playerp1", "pairp1", "playerp3", "pairp3"));

    play(seat.LostChipsAnimation());
    play(seat.LosinDealerPickAnimation());
    table.ShowBetBox = false;
    EXPECT_EQ(TAV_GameVar::Lastwin, 1);
    EXPECT_EQ(seat.labels.playerTotalWinsText.get(), "Net Gain : -$30");
    // Lost chips have been gathered, yet nothing is credited until the winnings are played.
    EXPECT_EQ(LocalPlayer::balance(), 9970);

    play(seat.WonChipsAnimation());
    EXPECT_EQ(seat.labels.playerTotalWinsText.get(), "Net Gain : +$140");
    EXPECT_EQ(journal(Journal::Clip).count("win_bet_sound"), 2);
    EXPECT_EQ(GameRewards::playerStats.TwinAmt, 140);
    EXPECT_THAT(table.felt.piles(), IsEmpty());

    // A profile that has never been online has no server id, and must see its balance all the same.
    ASSERT_TRUE(LocalPlayer::_serverID.isEmpty());
    // 9,970 and the 140 paid.
    EXPECT_EQ(seat.labels.playerBalanceText.get(), "$10110");
}

TEST_F(OfflineTable, ABankerWinTakesAllTheBotsChips)
{
    coverTheBotsSpots();
    // Six against seven, and no pair in either hand: none of the bot's three spots wins.
    settleWith("c1 c5 00 d1 d6 00");
    play(seat.LostChipsAnimation());
    EXPECT_THAT(table.felt.piles().keys(), UnorderedElementsAre("playerpos"));
    EXPECT_EQ(TAV_GameVar::Lastwin, 0);
}

TEST_F(OfflineTable, TheBotGetsOneLowChipForAWinningSpot)
{
    coverTheBotsSpots();
    const Chips afterBets = LocalPlayer::Money();
    // Six against six with a pair of threes: the tie and the pair win while the player's spot
    // loses. Two winning spots at one 10-chip each make the 20, far below what the scales pay.
    settleWith("c3 d3 00 d1 d5 00");
    play(seat.WonChipsAnimation());
    engine.pause();
    EXPECT_EQ(LocalPlayer::Money(), afterBets + 20);
    // The bot plays with Money, so the player's balance does not move.
    EXPECT_EQ(LocalPlayer::balance(), 10'000);
}

// The bound is 10 and not the price of a chip. With 11 and a smallest chip of 100 the bot still
// bets and shows 11 - 100 = -89; with 10, or at a closed table, it keeps what it has.
TEST_F(OfflineTable, TheBotBetsWhileItHasMoreThanTenWhateverTheChipAndOnlyWhileBetsAreTaken)
{
    table.SetValidChips({{100, 200, 500, 1000}});
    struct Case {
        Chips money;
        bool open;
        const char* shown;
    };
    for (const auto& [money, open, shown] :
         {Case{.money = 10, .open = true, .shown = "$10"}, Case{.money = 11, .open = true, .shown = "$-89"},
          Case{.money = 11, .open = false, .shown = "$11"}}) {
        // Set before the bot is spawned, and with a new bot for each case, so that none starts
        // from the sum the last one left.
        LocalPlayer::setMoney(money);
        table.canPlaceBets = open;
        auto& poorBot = spawn<OfflineBotSimulation>(table);
        poorBot.toggleNumberOfBets();
        EXPECT_EQ(poorBot.botmoney.get(), shown) << money << (open ? " open" : " closed");
    }
}
