/*
 * Checks the rules of the game apart from any table scene: reading cards, drawing, settling, the
 * payout scales, the dealer's call, chip tiers, the seat's ledger and the shoe. Most tests write a
 * round as text, turn it into cards and compare what settling or counting makes of it with fixed
 * amounts. Winning amounts include the stake, so 100 on the player comes back as 200. One test
 * takes the other way and walks through a whole shoe to compare totals.
 */
#include "engine/Engine.h"
#include "table/rules/SeatLedger.h"
#include "table/rules/Shoe.h"
#include "table/rules/TableChips.h"
#include "table/rules/ThirdCardRule.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

using enum BetLine;

namespace {

// Reads six codes, the player's three before the banker's, with 00 for a third card not drawn.
// After the suit, a single 0 is a ten and further zeros are the pictures, up to 0000 for a king;
// all of these count nothing.
RoundCards cards(const QString& text)
{
    return toRoundCards(text.split(' ')).value();
}

/// Walks every way in which six cards can leave a shoe, by value, and counts who is paid.
struct Enumeration {
    // Cards left by value in eight decks: 128 that count nothing, as tens and pictures make 16 a
    // deck, and 32 of each other value, 416 in all.
    std::array<qint64, 10> left{128, 32, 32, 32, 32, 32, 32, 32, 32, 32};
    RoundCards drawn;
    std::map<BetLine, qint64> wins;

    // Fills one slot and recurses, carrying the number of ways to have come this far. All six
    // slots are filled even when the hands need fewer cards, so each leaf has equal standing and
    // the ways add up to 416 x 415 x 414 x 413 x 412 x 411.
    void draw(size_t slot, qint64 ways)
    {
        if (slot == drawn.size())
            return count(ways);
        for (int value = 0; value < 10; ++value) {
            // Values 1 to 9 take the codes at 0 to 8, and value 0 takes the one at 9. Suits are
            // ignored, as they do not bear on these three bets.
            drawn[slot] = allCardCodes()[(value + 9) % 10];
            // Takes the count before lowering it: a first zero can be had in 128 ways, a second in
            // 127. The card is put back after the recursion so that the next value meets the same
            // shoe.
            const qint64 choices = left[value]--;
            draw(slot + 1, ways * choices);
            ++left[value];
        }
    }

    void count(qint64 ways)
    {
        // One chip on each of the three lines, so exactly one of them wins in any round and gets
        // its ways.
        static const BetMap stakes{{Player, 1}, {Banker, 1}, {Tie, 1}};
        for (const LineAmount& win : settle(applyThirdCardRule(drawn), stakes).winningBets)
            wins[win.line] += ways;
    }
};

} // namespace

TEST(Rules, AnEightDeckShoeGivesThePublishedCounts)
{
    Enumeration shoe;
    shoe.draw(0, 1);
    // The three counts sum to 4,998,398,275,503,360, the number of ordered ways to draw six cards
    // from 416.
    EXPECT_EQ(shoe.wins[Banker], 2'292'252'566'437'888);
    EXPECT_EQ(shoe.wins[Player], 2'230'518'282'592'256);
    EXPECT_EQ(shoe.wins[Tie], 475'627'426'473'216);
}

TEST(Rules, EveryStakeIsWonLostOrCarried)
{
    struct Case {
        const char* what;
        const char* cards;
        BetMap stakes, won, lost;
        Chips carried = 0;
    };
    // Each stake must turn up as won, lost or carried. In the first case 6 meets 6: the tie's 100
    // becomes 900, both sides lose and the bonus of 20 waits. In the second a natural 9 beats 1,
    // and the bonus pays 100 for 50 despite the margin of 8. The last stake times nine would
    // overflow, so the win stops at the largest amount.
    const Case cases[] = {
        {.what = "a tie takes both sides and carries the bonus",
         .cards = "c2 c4 00 d1 d5 00",
         .stakes = {{Bonus, 20}, {Tie, 100}, {Banker, 7}, {Player, 50}},
         .won = {{Tie, 900}},
         .lost = {{Player, 50}, {Banker, 7}},
         .carried = 20},
        {.what = "a natural pays the bonus evens whatever the margin",
         .cards = "c4 c5 00 d1 d0 00",
         .stakes = {{Player, 100}, {Bonus, 50}},
         .won = {{Player, 200}, {Bonus, 100}}},
        {.what = "the bonus follows only the side that was staked",
         .cards = "c4 c5 00 d1 d0 00",
         .stakes = {{Banker, 100}, {Bonus, 50}},
         .lost = {{Banker, 100}, {Bonus, 50}}},
        {.what = "a lone bonus waits",
         .cards = "c4 c5 00 d1 d0 00",
         .stakes = {{Bonus, 50}, {Tie, 5}},
         .lost = {{Tie, 5}},
         .carried = 50},
        {.what = "kings pair, a ten and a jack do not",
         .cards = "c0 d00 h5 s0000 d0000 c4",
         .stakes = {{PlayerPair, 10}, {BankerPair, 10}, {Quick, 10}},
         .won = {{BankerPair, 120}},
         .lost = {{PlayerPair, 10}, {Quick, 10}}},
        {.what = "sevens pair",
         .cards = "c7 d7 h5 s3 d4 00",
         .stakes = {{PlayerPair, 10}, {BankerPair, 10}},
         .won = {{PlayerPair, 120}},
         .lost = {{BankerPair, 10}}},
        {.what = "a huge win saturates",
         .cards = "c2 c4 00 d1 d5 00",
         .stakes = {{Tie, std::numeric_limits<Chips>::max() / 2}},
         .won = {{Tie, std::numeric_limits<Chips>::max()}}},
    };
    for (const Case& c : cases) {
        const Settlement settlement = settle(cards(c.cards), c.stakes);
        EXPECT_EQ(settlement.winningBets, c.won) << c.what;
        EXPECT_EQ(settlement.losingBets, c.lost) << c.what;
        EXPECT_EQ(settlement.pushBet, c.carried) << c.what;
    }
}

TEST(Rules, SideBetsPayByTheirScales)
{
    // The first two cards of both hands count nothing, so the third alone is the hand's total and
    // no natural gets in the way. The chip on the banker gives the bonus a side to follow.
    const auto paid = [](int player, int banker, BetLine line) {
        const RoundCards round = cards(QString("c0 c00 h%1 d0 d00 s%2").arg(player).arg(banker));
        return settle(round, {{Banker, 1}, {line, 10}}).winningBets.stakeOn(line);
    };
    // Indexed by margin for a stake of 10, with the entry for 0 unused. Margins of 1 to 3 lose; 4
    // returns 20 and 9 returns 310.
    const std::array<Chips, 10> bonusByMargin{0, 0, 0, 0, 20, 30, 50, 70, 110, 310};
    for (int margin = 1; margin <= 9; ++margin)
        EXPECT_EQ(paid(0, margin, Bonus), bonusByMargin[margin]) << margin;

    const std::map<int, Chips> quickBySum{{0, 510}, {1, 20},  {3, 20},  {4, 0},
                                          {14, 0},  {15, 20}, {17, 20}, {18, 260}};
    // Halving keeps both hands within 9: a sum of 17 is dealt as 8 and 9.
    for (const auto& [sum, amount] : quickBySum)
        EXPECT_EQ(paid(sum / 2, sum - sum / 2, Quick), amount) << sum;
}

// With no stakes the marker needs a margin of 4: 7 against 3 lights it and 7 against 4 does not.
// Two nines leave no margin, and a bonus staked without a side keeps it dark even at 4.
TEST(Rules, WithoutAStakeTheBonusMarkerFollowsTheCards)
{
    EXPECT_TRUE(settle(cards("c2 c5 00 d1 d2 h0"), {}).DragonBounswin);
    EXPECT_FALSE(settle(cards("c2 c5 00 d1 d3 h0"), {}).DragonBounswin);
    EXPECT_FALSE(settle(cards("c4 c5 00 d1 d8 00"), {}).DragonBounswin);
    EXPECT_FALSE(settle(cards("c2 c5 00 d1 d2 h0"), {{Bonus, 1}}).DragonBounswin);
}

TEST(Rules, TheDealerCallsANaturalOnlyOnTwoCards)
{
    const auto call = [](const char* text) { return resultSpeech(countHands(cards(text))).toStdString(); };
    EXPECT_EQ(call("c4 c5 00 d1 d7 00"), "player is 9 banker is 8 player natural win.");
    // The banker's 8 took three cards, so the call says that the banker wins and leaves out the
    // natural.
    EXPECT_EQ(call("c1 c3 h0 d1 d2 s5"), "player is 4 banker is 8 banker wins.");
    EXPECT_EQ(call("c4 c5 00 d1 d8 00"), "player is 9 banker is 9 it is a tie hand.");
}

TEST(Rules, OnlyAWholeRoundIsRead)
{
    // In turn: no codes, five instead of six, a missing first card, an unknown suit, and one zero
    // more than a king has.
    for (const char* bad :
         {"", "c1 c2 00 d1 d2", "00 c2 00 d1 d2 00", "c1 c2 x9 d1 d2 00", "c1 c2 00 d1 d00000 00"})
        EXPECT_FALSE(toRoundCards(QString(bad).split(' '))) << bad;
}

TEST(Rules, TheThreeChipScalesDifferAtTheirBounds)
{
    const TableChips chips{{10, 20, 50, 100}};
    // In these rows the first scale gives the largest chip not above the amount, the second the
    // number of chips below it, and the third the largest chip strictly below it, or 0 when there
    // is none. So 21 reads 1, 2, 1, and 250 passes the end of the second scale.
    const std::map<Chips, std::array<int, 3>> cases{{10, {0, 0, 0}}, {20, {1, 1, 0}},  {21, {1, 2, 1}},
                                                    {50, {2, 2, 1}}, {100, {3, 3, 2}}, {250, {3, 4, 3}}};
    for (const auto& [amount, tiers] : cases)
        EXPECT_EQ(
            (std::array{chips.GetChipObject(amount), chips.GetChipStack(amount), chips.ChipIndex(amount)}),
            tiers);
}

// After 100 on the tie 30 chips are left, so 31 is refused, as is a negative stake, and 30 just
// fits. Once the cards decide, nothing can be taken back and the tie pays a single time. The bonus
// enters the next round already paid for, which leaves 900 and not 870.
TEST(Rules, ALedgerPaysOnceAndChargesACarriedBonusOnce)
{
    SeatLedger ledger(130);
    EXPECT_TRUE(ledger.stake(Tie, 100));
    EXPECT_FALSE(ledger.stake(Bonus, 31));
    EXPECT_FALSE(ledger.stake(Bonus, -5));
    EXPECT_TRUE(ledger.stake(Bonus, 30));
    ledger.decide(cards("c2 c4 00 d1 d5 00"));
    EXPECT_EQ(ledger.takeBack(Tie), 0);
    EXPECT_EQ(ledger.pay(Tie), 900);
    EXPECT_EQ(ledger.pay(Tie), 0);
    ledger.startRound();
    EXPECT_EQ(ledger.openStakes(), (BetMap{{Bonus, 30}}));
    EXPECT_EQ(ledger.balance(), 900);
}

TEST(Rules, TheShoeKeepsThirtyTwoOfEveryCard)
{
    ManualClock clock;
    Engine engine(clock, 1);
    Shoe shoe;
    for (const DrawWindows& windows : {kDrawWindows3D, kDrawWindows2D}) {
        const RoundCards round = shoe.deal(windows);
        EXPECT_TRUE(toRoundCards({round.begin(), round.end()}));
    }
    // 52 cards times 32, still whole after two deals: dealing does not use up the deck.
    EXPECT_EQ(shoe.Deck().size(), 1664);
    for (const CardCode& card : allCardCodes())
        EXPECT_EQ(shoe.Deck().count(card), 32);
}
