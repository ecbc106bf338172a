/*
 * Checks who sits in which of the five seats as table lists, joins and departures arrive, and
 * which balances, stakes and names the seats take from them. A valid table list replaces the
 * seating, while a join or departure touches at most one seat. Seat 1 is for the local player, but
 * a list without that player puts someone else there, and the profile must then stay as it was.
 */
#include "core/profile/LocalPlayer.h"
#include "table2d/rooms/ScriptedRoom.h"

namespace {

using testing::ElementsAre;

class RoomSeating : public BothRooms {};
RUN_IN_BOTH_ROOMS(RoomSeating);

TEST_P(RoomSeating, TheLocalPlayerComesFirstAndNobodySitsTwice)
{
    // The local player swaps places with the first one listed, so in the first case A lands in the
    // third seat. In the second the swap puts A seventh, past the last seat, and F stays out too.
    // Repeated tokens are dropped without leaving a gap.
    const QList<std::pair<QStringList, QStringList>> cases{
        {{"A", "B", kMe, "C"}, {kMe, "B", "A", "C", ""}},
        {{"A", "B", "C", "D", "E", "F", kMe}, {kMe, "B", "C", "D", "E"}},
        {{kMe, "A", "A", kMe, "B"}, {kMe, "A", "B", "", ""}},
        {{"A", "B"}, {"A", "B", "", "", ""}},
    };
    for (const auto& [listed, seated] : cases) {
        send("table_info", tableOf(listed));
        EXPECT_EQ(tokens(), seated);
    }
}

TEST_P(RoomSeating, AJoinerTakesTheFirstFreeSeatButNeverTheLocalPlayers)
{
    join(player("A"));
    EXPECT_THAT(tokens(), ElementsAre("", "A", "", "", ""));

    openTable({kMe, "A", "B", "C", "D"});
    join(player("E"));
    // E found no free seat and is not kept waiting. Seats 3 and 5 fall empty, A is already seated,
    // and so F gets seat 3 while seat 5 stays free.
    leave("B");
    leave("D");
    join(player("A"));
    join(player("F"));
    EXPECT_THAT(tokens(), ElementsAre(kMe, "A", "F", "C", ""));
}

TEST_P(RoomSeating, AnEmptiedSeatKeepsNothingForItsNextOccupant)
{
    openTable();
    // Lone bonus stakes are carried into the next round, so they could pass to C and D. Seat 2 is
    // emptied by a departure and seat 3 by a new table list, to cover both ways.
    bet("A", "bonus", 300);
    bet("B", "bonus", 200);
    deal(kTie);
    waitOutResult();
    leave("A");
    send("table_info", tableOf({kMe}));
    join(player("C"));
    join(player("D"));
    startRound();

    EXPECT_THAT(tokens(), ElementsAre(kMe, "C", "D", "", ""));
    EXPECT_EQ(seat(2).ledger().owed() + seat(3).ledger().owed(), 0);
    EXPECT_TRUE(table->felt.piles().isEmpty());
}

TEST_P(RoomSeating, RestoredStakesAddUpAndBadEntriesArePassedOver)
{
    auto info = tableOf({kMe, "A"});
    // The three lists are matched by index, so 100 and 50 on tiep make 150 for A. An unknown line,
    // a negative value, a token that is not seated, and entries lacking a value or a line are
    // passed over. The local player's 500 is not charged again, so the balance stays.
    info.bets_t = {"A", kMe, "A", "A", "A", "X", "A", "A"};
    info.bets_l = {"tiep", "playerp", "tiep", "dragon", "pairb", "quick", "bonus"};
    info.bets_v = {100, 500, 50, 70, -5, 40};
    send("table_info", info);

    EXPECT_EQ(seat(2).ledger().openStakes(), (BetMap{{BetLine::Tie, 150}}));
    EXPECT_THAT(table->felt.piles().keys(), ElementsAre("playerp1", "tiep2"));
    EXPECT_EQ(pileOn("tiep2"), 150);
    EXPECT_EQ(LocalPlayer::balance(), kStart);
}

TEST_P(RoomSeating, AFaultyTableSeatsNobodyAndTheRoomGoesOn)
{
    auto fewChips = tableOf({kMe});
    fewChips.chips.removeLast();
    auto noDeck = tableOf({kMe});
    noDeck.card = "blue";
    for (const auto& info : {tableOf({}), fewChips, noDeck}) {
        send("table_info", info);
        EXPECT_FALSE(seat(1).isOccupied());
    }
    openTable();
    EXPECT_THAT(tokens(), ElementsAre(kMe, "A", "B", "", ""));
}

TEST_P(RoomSeating, BotsAndGuestsAreRenamedAndBotsReportedAfterEachRound)
{
    auto info = tableOf({kMe, "A", "B", "C", "D"});
    // Bot numbers 99 and -1 have no name of their own, and seat 4 shows Player instead. They still
    // count as bots, which makes three reports; the guest gets none.
    info.players[1].name = "<BACCARAT_BOT>3";
    info.players[2].name = "Guest5021";
    info.players[3].name = "<BACCARAT_BOT>99";
    info.players[4].name = "<BACCARAT_BOT>-1";
    send("table_info", info);
    frame();
    EXPECT_EQ(seat(2).labels.playerNameText.get(), "Kenji");
    EXPECT_EQ(seat(2).labels.portrait.get(), "qrc:/art/bots/bot3.svg");
    EXPECT_EQ(seat(3).labels.playerNameText.get(), "G5021");
    EXPECT_EQ(seat(4).labels.playerNameText.get(), "Player");

    bet("A", "playerp", 100);
    deal(kPlayerWins);
    waitOutResult();
    const QStringList reports = sent("set_player_bot");
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0], R"({"type":"set_player_bot","server_id":"7","name":"Kenji","balance":10100,)"
                          R"("level":1,"avatar_id":0})");
}

TEST_P(RoomSeating, OnlyTheLocalPlayersSeatWritesTheProfile)
{
    auto strangers = tableOf({"A"});
    strangers.players[0].balance = 900;
    send("table_info", strangers);
    startRound();
    wait(2);
    bet("A", "playerp", 100);
    deal(kPlayerWins);
    waitOutResult();
    pauseAndResume();
    EXPECT_EQ(LocalPlayer::balance(), kStart);
    EXPECT_EQ(LocalPlayer::levelProgress(), 0);

    openTable();
    leave(kMe);
    pauseAndResume();
    EXPECT_EQ(LocalPlayer::balance(), kStart);
}

TEST_P(RoomSeating, ATableUpdateFromTheLocalPlayerIsIgnored)
{
    openTable();
    auto update = tableOf({"A"});
    update.players[0].balance = 5;
    // The token tells who sent the update: 7 is the local player's own id, so it is dropped, while
    // the same update from 8 is applied.
    update.token = 7;
    send("table_update", update);
    EXPECT_EQ(balanceOf(2), kStart);
    update.token = 8;
    send("table_update", update);
    EXPECT_EQ(balanceOf(2), 5);
}

TEST_P(RoomSeating, ABalanceFromTheServerIsNeverBelowNothing)
{
    openTable({kMe, "A"});
    // However the server states a balance, for the local player or another.
    const std::array<std::function<void(const QString&, Chips)>, 2> ways{
        [this](const QString& token, Chips figure) { roundBalance(token, figure); },
        [this](const QString& token, Chips figure) { tableUpdate(player(token, figure)); },
    };
    const std::array<std::pair<Chips, const char*>, 5> figures{{
        {-1, "$0"},
        {kFewestChips, "$0"},
        {250, "$250"},
        {kMostChips, "$9223372.04T"},
        {0, "$0"},
    }};
    int joiners = 0;
    for (const auto& [figure, shown] : figures) {
        SCOPED_TRACE(figure);
        const Chips held = std::max<Chips>(figure, 0);
        for (const auto& state : ways) {
            state(kMe, figure);
            state("A", figure);
            frame();
            EXPECT_EQ(seat(1).labels.playerBalanceText.get(), QString(shown));
            EXPECT_EQ(seat(2).labels.playerBalanceText.get(), QString(shown));
            EXPECT_EQ(balanceOf(2), held);
        }
        EXPECT_EQ(LocalPlayer::balance(), held);
        EXPECT_EQ(savedBalance(), held);

        const QString joiner = QString("J%1").arg(++joiners);
        join(player(joiner, figure));
        frame();
        EXPECT_EQ(seat(3).labels.playerBalanceText.get(), QString(shown));
        leave(joiner);
    }
    // Chips paid on top of the most that there can be stay the most.
    roundBalance("A", kMostChips);
    bet("A", "playerp", 100);
    ASSERT_EQ(balanceOf(2), kMostChips - 100);
    // The win returns 200 to a balance just 100 below the most, so a plain sum would pass it by
    // 100.
    deal(kPlayerWins);
    waitOutResult();
    EXPECT_EQ(balanceOf(2), kMostChips);
}

} // namespace
