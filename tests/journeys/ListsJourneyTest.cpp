#include "core/web/WebRecords.h"
#include "journeys/Processes.h"
#include "platform/desktop/DesktopHttp.h"
#include "support/LoopbackServer.h"

namespace {

/// Gives the server this many players with pictures of their own, richer than any that it seeds.
void addPicturedPlayers(const DevServerProcess& server, int count)
{
    DesktopHttp http;
    for (int player = 1; player <= count; ++player) {
        const UserSession session{{.username = QString("Pictured %1").arg(player),
                                   .balance = QString::number(90'000'000 + player),
                                   .level = "7",
                                   .userid = QString::number(30'000'000 + player),
                                   .avatar_id = "-2",
                                   .multibalance = QString::number(9'000'000 + player)},
                                  {}};
        const QString url =
            QString("http://127.0.0.1:%1/usersession/%2").arg(server.restPort()).arg(5000 + player);
        const auto reply = http.send({url, "PATCH", toJson(session).toUtf8(), true});
        waitUntil([&reply] { return reply.isComplete(); });
        ASSERT_TRUE(reply.value().isSuccess());
    }
}

TEST(ListsJourney, BoardsOfPicturedPlayersCloseWhileTheirPicturesAreOnTheirWay)
{
    DevServerProcess server;
    addPicturedPlayers(server, 40);
    PilotProcess game({.server = &server});
    game.reachHome();
    // Closed as soon as the rows are drawn, and again once the top player is chosen, on both boards.
    // The rows show the amounts, and the chosen player's name is shown whole.
    game.play("tap rank\n until 20 $ 90M\n tap back\n run 0.5\n"
              "tap rank\n until 20 $ 90M\n until 3 Pictured 40\n tap back\n run 0.5\n"
              "tap rank\n until 20 $ 90M\n tap tab1\n until 20 $ 9M\n tap back\n run 0.5");
    EXPECT_TRUE(game.shows("Leaderboards"));
}

TEST(ListsJourney, AConversationThatCannotBeRefreshedSaysSoOverItsRows)
{
    DevServerProcess server;
    PilotProcess game({.server = &server});
    game.reachHome();
    game.play("tap feedback\n until 60 No messages yet\n type The tables look lovely\n tap feedback\n"
              "until 60 : The tables look lovely");
    // The network is on, so the game knows it is the server that could not be had.
    server.kill();
    game.play("until 60 You are not connected to server,Please try again after few seconds\n"
              " until 1 : The tables look lovely\n await 1 askagain");
}

} // namespace
