/*
 * Plays deals on the flat table's room and offline displays and checks what a player would see and
 * hear: the order in which cards turn, the totals, the pace, the speech, the pictures and the
 * flying chips. The tests spawn a display over the fixture's shared table, start its dealing
 * routine and let the game's time run until a condition holds.
 */
#include "core/profile/TAV_GameVar.h"
#include "engine/GameTime.h"
#include "support/GameTest.h"
#include "table2d/display/FlatLayout.h"
#include "table2d/display/MultiplayerSceneUIHandler.h"
#include "table2d/display/OfflineBaccaratUIHandler.h"

#include <QFile>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A hand takes three slots, the player's before the banker's, and "00" in a third slot means that
// no card is drawn. In kBankerDraws the player stands on 6, while the banker goes from 1 + 2 = 3
// to 8 with the five.
const RoundCards kBothStand{"h9", "s0000", "00", "d3", "c4", "00"};
const RoundCards kBankerDraws{"h6", "s00", "00", "d1", "c2", "s5"};
const RoundCards kBothDraw{"h1", "s2", "d4", "c0", "c3", "h4"};

class CoverableTable : public BettingTable {
public:
    explicit CoverableTable(Component* parent) : BettingTable(parent, kRoom2DRack) {}

    bool isCovered() const override { return covered; }

    bool covered = false;
};

class FlatRoundDisplayTest : public GameTest {
protected:
    template <class Display>
    Display& started()
    {
        auto& display = spawn<Display>(table);
        frame();
        return display;
    }

    /// Plays a deal and lists each different view of it: the faces that show, then the totals, and the cards
    /// listed as face up where they are not those.
    QStringList watch(FlatRoundDisplay& display, const RoundCards& cards)
    {
        QStringList views;
        const RoutineHandle dealing = start(display.PullingCardsAnimation(cards));
        EXPECT_TRUE(runUntil([&] {
            const HandTotals& totals = display.deal->totals;
            // Half way through its turn a card stands on its edge, and shows neither side.
            QStringList shown;
            // A card that doesn't show adds an empty string, so shown keeps one entry for each
            // card and can be compared with faceUp position by position. simplified() closes the
            // gaps for the text.
            for (const FlatCard& card : display.deal->cards.CardsHolder.all())
                shown.append(card.turn > 0.5 ? card.face : QString());
            QString view = shown.join(' ').simplified();
            if (display.deal->cards.faceUp.get() != shown)
                view += " listed " + display.deal->cards.faceUp->join(' ').simplified();
            if (totals.shown)
                view += " = " + totals.PlayerTotal.get() + ":" + totals.BankerTotal.get();
            if (!view.isEmpty() && !views.endsWith(view))
                views.append(view);
            return !dealing.isRunning();
        }));
        return views;
    }

    // Timing starts at the totals, which leaves out the first cards' flights and isolates the time
    // spent on third cards and on the closing wait.
    double secondsAfterTotals(FlatRoundDisplay& display, const RoundCards& cards)
    {
        const RoutineHandle dealing = start(display.PullingCardsAnimation(cards));
        runUntil([&] { return display.deal->totals.shown.get(); });
        const double shownAt = GameTime::elapsed();
        runUntil([&] { return !dealing.isRunning(); });
        return GameTime::elapsed() - shownAt;
    }

    CoverableTable& table = spawn<CoverableTable>();
};

double fromShoe(CardSlot slot)
{
    return FlatLayout::screenWidths(FlatLayout::shoeMouth(), FlatLayout::cardRect(slot).center());
}

} // namespace

TEST_F(FlatRoundDisplayTest, TurnsTheCardsInDealingOrderAndCountsOnlyWhatShows)
{
    auto& display = started<OfflineBaccaratUIHandler>();

    // Views list cards by slot, so the banker's c0 turns second but stands after the player's
    // cards. Totals wait for the first four cards, 1 + 2 and 0 + 3, and each third card then adds
    // its 4. No view contains "listed", so faceUp agreed with the cards at every look.
    EXPECT_THAT(watch(display, kBothDraw),
                ElementsAre("h1", "h1 c0", "h1 s2 c0", "h1 s2 c0 c3", "h1 s2 c0 c3 = 3:3",
                            "h1 s2 d4 c0 c3 = 7:3", "h1 s2 d4 c0 c3 h4 = 7:7"));
    EXPECT_THAT(journal(Journal::Speech),
                ElementsAre("Another card for the player", "Another card for the banker"));
    EXPECT_FALSE(display.deal->hand.shown);
}

TEST_F(FlatRoundDisplayTest, EachTableKeepsItsOwnPace)
{
    auto& room = started<MultiplayerSceneUIHandler>();
    auto& offline = started<OfflineBaccaratUIHandler>();
    constexpr double kTurn = 0.8;

    EXPECT_NEAR(secondsAfterTotals(room, kBothStand), 0.5, 0.05);
    EXPECT_NEAR(secondsAfterTotals(room, kBankerDraws), 0.5 + fromShoe(BankerThird) * 180 / 170 + kTurn + 0.5,
                0.1);
    const double standing = secondsAfterTotals(offline, kBothStand);
    EXPECT_GT(standing, 0.25) << "it waits for the hand, and then 0.2 s";
    // Subtracting the standing deal cancels the waits common to both. What is left is two flights,
    // two turns with 0.5 s each and 1.5 s more: 2 * 1.3 + 1.5 = 4.1 s besides the flights.
    EXPECT_NEAR(secondsAfterTotals(offline, kBothDraw) - standing,
                (fromShoe(PlayerThird) + fromShoe(BankerThird)) * 180 / 145 + 2 * (kTurn + 0.5) + 1 + 0.5,
                0.15);
}

TEST_F(FlatRoundDisplayTest, ACoveredRoomDealsInSilence)
{
    table.covered = true;
    EXPECT_EQ(watch(started<MultiplayerSceneUIHandler>(), kBankerDraws).last(), "h6 s00 d1 c2 s5 = 6:8");
    EXPECT_THAT(journal(Journal::Speech), IsEmpty());
}

TEST_F(FlatRoundDisplayTest, ARoundThatStartsDuringTheDealClearsTheTableForGood)
{
    auto& display = started<MultiplayerSceneUIHandler>();
    const RoutineHandle dealing = start(display.PullingCardsAnimation(kBothDraw));
    runUntil([&] { return display.deal->totals.shown.get(); });

    display.ON_ROUND_STARTED();
    // Gives a deal that was still running the time to lay its cards again, which the checks below
    // would then catch.
    run(10);

    EXPECT_FALSE(dealing.isRunning());
    EXPECT_FALSE(display.deal->hand.shown);
    EXPECT_FALSE(display.deal->totals.shown);
    EXPECT_TRUE(std::ranges::none_of(display.deal->cards.CardsHolder.all(), &FlatCard::dealt));
}

TEST_F(FlatRoundDisplayTest, ChoosesPicturesThatExist)
{
    TAV_GameVar::joinedRoomIndex = 5;
    auto& display = started<OfflineBaccaratUIHandler>();
    EXPECT_EQ(display.onlineTable.get(), 1);
    EXPECT_EQ(started<MultiplayerSceneUIHandler>().onlineTable.get(), 0);

    // Colours 0 and 3 keep their number, while 4 and -1 fall back to deck 1.
    for (const auto& [colour, deck] : {std::pair{0, 0}, {3, 3}, {4, 1}, {-1, 1}}) {
        TAV_GameVar::colorindex = colour;
        display.SetShoeColor();
        EXPECT_EQ(display.deckColour.get(), deck) << colour;
    }

    for (const QString& picture : allCardCodes() + QStringList{"blank"})
        EXPECT_TRUE(QFile::exists(":/art/cards/" + picture + ".svg")) << picture.toStdString();
    display.deal->cards.lay(PlayerFirst, "../icon");
    EXPECT_EQ(display.deal->cards.CardsHolder.at(PlayerFirst).face, "blank");
}

TEST_F(FlatRoundDisplayTest, ChipsCrossAScreenWidthASecondAndProfitsPopUpForAWhile)
{
    const FlatChips& chips = started<OfflineBaccaratUIHandler>().chips;
    const QPointF spot = FlatLayout::placePoint("playerp1");

    table.felt.PlaceChipAtLine(trayPlace(), "playerp1", {.tier = 2}, 1, 1500);
    emit table.felt.profitShown("$3K", "playerp1");
    // At one screen width a second the distance is also the flight time in seconds. The chip is
    // looked at 0.05 s before it should land and, after the next run, 0.05 s after.
    run(FlatLayout::screenWidths(FlatLayout::placePoint(trayPlace()), spot) - 0.05);
    EXPECT_EQ(chips.flights.count(), 1);

    run(0.1);
    ASSERT_EQ(chips.piles.count(), 1);
    EXPECT_EQ(chips.piles.at(0).at, spot);
    EXPECT_EQ(chips.piles.at(0).lineText, "1.5K");
    EXPECT_EQ(chips.flights.count(), 0);
    EXPECT_EQ(chips.pops.count(), 1);

    run(FlatChips::profitPopActiveDuration);
    EXPECT_EQ(chips.pops.count(), 0);
}
