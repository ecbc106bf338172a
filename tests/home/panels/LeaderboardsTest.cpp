/*
 * Checks the leaderboard panel over its two pages, weekly and tournament, each with a board of
 * everyone and one of friends. The fixture sets the player's identity and opens the weekly board,
 * whose request then waits until a test serves it. A friends board takes more steps: a login, the
 * friends list from the social network, and only then the board itself. Replies must be given in
 * that order, and a reply counts only for the board that is open.
 */
#include "core/profile/LocalPlayer.h"
#include "core/web/NotConnected.h"
#include "core/web/WebRecords.h"
#include "home/panels/HomeSceneRank.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class Leaderboards : public GameTest {
public:
    Leaderboards()
    {
        // Both must be set before the panel opens: the id is part of the address asked for, and
        // the own row shows the name before any reply is in.
        LocalPlayer::_serverID = "2";
        LocalPlayer::_name = "Al";
        panel.Display();
    }

    void serve(const QString& path, const QString& ownRank = "7")
    {
        // Part of the address is enough to find the request. The frame that follows lets the panel
        // take up the reply.
        platform.fakeHttp.answer(path, board(ownRank));
        frame();
    }

    static QByteArray board(const QString& ownRank = "7")
    {
        // The rows go from complete to nearly empty: the second has a balance and an avatar that
        // are not numbers, the third has nothing but its id. The second also carries the local
        // player's id and name.
        const QList<DashboardPayload> players{
            {.balance = "1500000",
             .userstats = R"({"TRoundNo":9,"TBetAmt":2500})",
             .id = 1,
             .level = "4",
             .username = "Dr Isolde March",
             .avatar_id = "3",
             .multibalance = "20"},
            {.balance = "<b>", .id = 2, .level = "1", .username = "Al", .avatar_id = "x"},
            {.id = 3},
            {.id = 4, .username = "Wren Adeyemi"}};
        return toJson(DashboardHeader{{ownRank, players, true, "2026-02-24T20:03:04"}}).toUtf8();
    }

    static QStringList textsOf(const Rows<RankElement>& rows)
    {
        QStringList texts;
        // A missing field leaves nothing between its bars, so the third player reads "#3||LEVEL :
        // |$ 0".
        for (const RankElement& row : rows)
            texts << QStringList{row.playerrank, row.playername, row.playerlevel, row.playerbalance}.join(
                '|');
        return texts;
    }

    HomeSceneRank& panel = spawn<HomeSceneRank>();
};

TEST_F(Leaderboards, DrawsTheWeeklyBoardWithTheOwnRowAndTheCountdown)
{
    EXPECT_THAT(textsOf(panel.ownRow), ElementsAre("|Al|LEVEL : 1|$ 10K"));
    serve("userleaderboard/9/2");
    // Row names are shortened: a title is skipped and the surname dropped. A balance that is
    // missing or unreadable is drawn as 0, and the row itself stays.
    EXPECT_THAT(textsOf(panel.rows), ElementsAre("#1|Isolde|LEVEL : 4|$ 1.5M", "#2|Al|LEVEL : 1|$ 0",
                                                 "#3||LEVEL : |$ 0", "#4|Wren|LEVEL : |$ 0"));
    EXPECT_TRUE(panel.rows.at(1).isLocalPlayer);
    EXPECT_EQ(panel.rows.at(1).avatar, -1);
    EXPECT_THAT(textsOf(panel.ownRow), ElementsAre("#7|Al|LEVEL : 1|$ 10K"));
    EXPECT_EQ(panel.dayLeftText.get(), "1 Days");
    EXPECT_EQ(panel.timeLeftText.get(), "02:03:03 ");

    // 26 h 5 min outruns the 1 day 02:03:03 left by just under two minutes. The countdown runs on
    // below zero, with a minus sign on the minutes and on the seconds.
    clock.skip(26 * 3600 + 5 * 60);
    run(0.5);
    EXPECT_EQ(panel.timeLeftText.get(), "00:-01:-56 ");
}

TEST_F(Leaderboards, TheDetailsShowTheSelectedRowsOwnFigures)
{
    serve("userleaderboard");
    // Without a tap, the details fill in with the first row about two seconds after the board: not
    // yet at 1.9, but by 2.1. Unlike the row, they show the full name.
    run(1.9);
    EXPECT_EQ(panel.details.otherPlayerName.get(), "----");
    run(0.2);
    EXPECT_EQ(panel.details.otherPlayerName.get(), "Dr Isolde March");
    EXPECT_EQ(panel.details.otherBetAmount.get(), "$2.5K");

    panel.OnPlayerInfoClick(2);
    EXPECT_EQ(panel.details.otherRoundsPlayedNo.get(), "0");
    // The board has four rows, so 5 is past its end whether counted from 0 or from 1, and the
    // details fall back to placeholders.
    panel.OnPlayerInfoClick(5);
    EXPECT_EQ(panel.details.otherplayerRank.get(), "#--");
}

TEST_F(Leaderboards, ALateReplyOfAnotherBoardIsNeverShown)
{
    // The weekly request of the fixture is still open here. Its reply comes after the tournament's
    // and must not replace those rows.
    panel.onTabClick(1);
    serve("tournleaderboard", "no rank");
    serve("userleaderboard");
    run(2.1);
    // The tournament page draws the first player's 20 from multibalance, where the weekly page
    // would draw 1.5M.
    EXPECT_EQ(panel.rows.at(0).playerbalance, "$ 20");
    EXPECT_EQ(panel.details.otherPlayerBalance.get(), "$20");
    EXPECT_THAT(textsOf(panel.ownRow), ElementsAre("|Al|LEVEL : 1|$ 0"));
}

TEST_F(Leaderboards, ARankThatCannotBeReadCostsOnlyTheRank)
{
    // A good reply first puts #7 in the own row, so an empty rank later means that the old one was
    // cleared.
    serve("userleaderboard/9/2");
    // Text, a fraction, nothing, and a number too large for 32 bits, shared between the two pages.
    const std::pair<int, const char*> replies[] = {{0, "soon"}, {1, "1.5"}, {0, ""}, {1, "99999999999"}};
    for (const auto& [page, message] : replies) {
        SCOPED_TRACE(message);
        panel.onTabClick(page);
        serve(page == 0 ? "userleaderboard/9/2" : "tournleaderboard/9/2", message);
        EXPECT_TRUE(panel.isDataLoaded);
        EXPECT_EQ(panel.rows.count(), 4);
        EXPECT_EQ(panel.ownRow.at(0).playerrank, "");
    }
}

TEST_F(Leaderboards, ALoginFromAFriendsTabReturnsToThatTab)
{
    // The leading slash tells the two addresses apart, as "socialleaderboard" is itself a part of
    // "tsocialleaderboard".
    for (const auto& [page, address] : {std::pair(0, "/socialleaderboard"), {1, "/tsocialleaderboard"}}) {
        SCOPED_TRACE(address);
        // The second pass would otherwise start with the login of the first and never be asked for
        // one.
        platform.fakeSocial.logOut();
        LocalPlayer::setLoggedIn(false);
        panel.onTabClick(page);
        panel.onIneerTabClick(0);
        answer("yes");
        platform.fakeSocial.acceptLogin("77");
        frame();

        EXPECT_EQ(panel.istournment.get(), page == 1);
        EXPECT_TRUE(panel.showsFriends);
        platform.fakeSocial.answer(FakeSocialKit::kFriendsPath, R"({"data":[{"id":"5"}]})");
        frame();
        serve(address);
        EXPECT_TRUE(panel.isDataLoaded);
        // Friends rows are written differently from the other boards: the first has no rank text,
        // and the level has no colon.
        EXPECT_EQ(textsOf(panel.rows).value(0), "|Isolde|LEVEL 4|$ " + QString(page == 1 ? "20" : "1.5M"));
    }
}

TEST_F(Leaderboards, AFriendsBoardWithoutTheSocialNetworkEndsItsLoadingEmpty)
{
    // The profile says logged in while the social network does not. The panel must end its loading
    // at once, without offering a login.
    LocalPlayer::setLoggedIn(true);
    panel.onIneerTabClick(0);
    EXPECT_TRUE(panel.isDataLoaded);
    EXPECT_TRUE(panel.rows.isEmpty());
    EXPECT_EQ(dialog(), "");
}

TEST_F(Leaderboards, AFriendsBoardNeedsALoginAndRanksTheFriendsAndThePlayer)
{
    // A login is waited for however long it takes; one that fails leads to the weekly page, from either page.
    panel.onTabClick(1);
    panel.onIneerTabClick(0);
    answer("yes");
    run(30);
    EXPECT_TRUE(toasts().isEmpty());
    platform.fakeSocial.login({.cancelled = true});
    frame();
    EXPECT_THAT(toasts(), ElementsAre("Sorry someting went wrong,try again."));
    EXPECT_FALSE(panel.showsFriends);
    EXPECT_FALSE(panel.istournment.get());

    panel.onIneerTabClick(0);
    answer("yes");
    platform.fakeSocial.acceptLogin("77");
    frame();
    platform.fakeSocial.answer(FakeSocialKit::kFriendsPath, R"({"data":[{"id":"5"},{"id":"6"}]})");
    frame();
    // The player's own id is added after the friends' ids, so that the player is ranked among
    // them.
    EXPECT_EQ(platform.fakeHttp.requestsTo("/socialleaderboard").value(0).body,
              R"({"appid":"9","list":["5","6","77"]})");
    serve("/socialleaderboard");
    EXPECT_EQ(textsOf(panel.rows).first(), "|Isolde|LEVEL 4|$ 1.5M");
    EXPECT_EQ(panel.rows.at(3).playerrank, "4");
}

TEST_F(Leaderboards, EveryEndingOfABoardsRequestEndsTheLoadingEmptyAndTheNextTapAsksAgain)
{
    // With the network, the id and the profile all agreeing on a login, the friends tab opens
    // without a question.
    platform.fakeSocial.loggedIn = true;
    LocalPlayer::_facebookID = "77";
    LocalPlayer::setLoggedIn(true);
    struct Board {
        int page;
        int inner;
        const char* path;
    };
    const Board boards[] = {{.page = 0, .inner = 1, .path = "userleaderboard/9/2"},
                            {.page = 1, .inner = 1, .path = "tournleaderboard/9/2"},
                            {.page = 0, .inner = 0, .path = "/socialleaderboard"},
                            {.page = 1, .inner = 0, .path = "/tsocialleaderboard"}};
    const std::pair<const char*, HttpReply> endings[] = {
        {"HTTP 500", {500, "<html>Internal Server Error</html>", ""}},
        {"network error", {0, {}, "Connection refused"}},
        {"cut short", {200, R"({"message":"7","payload":[{"id":1,)", ""}},
        {"never answered", {}}};
    // Inner tab 0 needs the friends list answered before its board is asked for. Inner tab 1 is
    // not tapped, as a page tap alone leads there in this test.
    const auto open = [this](const Board& board) {
        panel.onTabClick(board.page);
        if (board.inner == 0) {
            panel.onIneerTabClick(0);
            platform.fakeSocial.answer(FakeSocialKit::kFriendsPath, R"({"data":[{"id":"5"}]})");
            frame();
        }
    };
    for (const Board& board : boards) {
        for (const auto& [name, reply] : endings) {
            SCOPED_TRACE(std::string(board.path) + " " + name);
            open(board);
            ASSERT_FALSE(panel.isDataLoaded);
            // Counted after the opening, so requests made earlier by the fixture or by other
            // passes do not matter: the next tap must add exactly one.
            const qsizetype asked = platform.fakeHttp.requestsTo(board.path).size();
            if (reply.status == 0 && reply.error.isEmpty())
                run(std::chrono::duration<double>(Http::kTimeLimit).count() + 0.1);
            else
                platform.fakeHttp.requestsTo(board.path).last().reply.complete(reply);
            run(0.1);
            EXPECT_TRUE(panel.isDataLoaded);
            EXPECT_TRUE(panel.rows.isEmpty());

            open(board);
            EXPECT_EQ(platform.fakeHttp.requestsTo(board.path).size(), asked + 1);
            // A full board after each failure shows that nothing of it lingers, and leaves the
            // next pass a loaded panel to start from.
            platform.fakeHttp.requestsTo(board.path).last().reply.complete({200, Leaderboards::board(), ""});
            run(0.1);
            EXPECT_EQ(panel.rows.count(), 4);
        }
    }
}

} // namespace

namespace {

// A board that cannot be read is not one that nobody is on: no rows, no rank, and the next tap asks again.
TEST_F(Leaderboards, ABoardThatCannotBeReadSaysSoAndIsAskedForAgainAtTheNextTap)
{
    struct Failure {
        const char* name;
        std::function<void()> fail;
        bool networkOff = false;
    };
    const std::vector<Failure> failures{
        {.name = "network error", .fail = [this] { platform.fakeHttp.fail("userleaderboard/9/2"); }},
        {.name = "no server", .fail = [this] { platform.fakeHttp.refuse("userleaderboard/9/2"); }},
        {.name = "no network",
         .fail = [this] { platform.fakeHttp.refuse("userleaderboard/9/2"); },
         .networkOff = true},
        {.name = "refused",
         .fail = [this] { platform.fakeHttp.answer("userleaderboard/9/2", R"({"success":false})", 500); }},
        {.name = "not a board",
         .fail = [this] { platform.fakeHttp.answer("userleaderboard/9/2", "<html>"); }},
    };
    for (const auto& [name, fail, networkOff] : failures) {
        SCOPED_TRACE(name);
        // While a request is merely pending, asking again must do nothing.
        panel.askAgain();
        EXPECT_EQ(platform.fakeHttp.requestsTo("userleaderboard/9/2").size(), 1) << "asked again unfailed";
        // The network has to be off when the failure reaches the panel, as that is when the
        // message is chosen. It is turned on again only after the frame.
        platform.fakeNetwork.reachable = !networkOff;
        fail();
        frame();
        platform.fakeNetwork.reachable = true;
        EXPECT_TRUE(panel.isDataLoaded);
        EXPECT_TRUE(panel.failed);
        // Only a network that is off is told as such; otherwise it is the server that could not be had.
        EXPECT_EQ(panel.failedText.get(),
                  networkOff ? "You are not connected to Internet" : NotConnected::kServer);
        EXPECT_TRUE(panel.rows.isEmpty());
        EXPECT_EQ(panel.ownRow.at(0).playerrank, "");

        panel.askAgain();
        // The old failure is cleared as soon as the new request is made, before its answer.
        EXPECT_FALSE(panel.failed);
        EXPECT_FALSE(panel.isDataLoaded);
        serve("userleaderboard/9/2");
        EXPECT_FALSE(panel.failed);
        EXPECT_EQ(panel.ownRow.at(0).playerrank, "#7");
        // Emptying the list and tapping the tab leaves one fresh request, which is what the next
        // pass counts on at its start.
        platform.fakeHttp.requests.clear();
        panel.onTabClick(0);
    }
}

} // namespace
