#include "journeys/Processes.h"

#include <gtest/gtest.h>

namespace {

TEST(Connection, AFreshProfileRegistersOnceAndTheServerClosesTheSplash)
{
    const DevServerProcess server;
    PilotProcess game({.server = &server});
    game.play("speed 10\n await 30 HomeScene\n speed 1\n await 20 guest");
    EXPECT_FALSE(game.shows("Sorry"));
    const QString id = game.profile()["_serverID"].toString();
    EXPECT_FALSE(id.isEmpty());

    game.killAndRestart();
    game.play("run 1\n expect _serverID " + id + "\n expect _name Guest" + id);
}

TEST(Connection, WithTheServerDownTheGameOffersOfflinePlay)
{
    PilotProcess game;
    game.play("until 30 Please try restarting the app or you can play in offline mode now.");
    game.reachHome();
    game.play("tap singleplayer\n await 2 table0");
}

TEST(Connection, TheHomeScreenReconnectsToARestartedServer)
{
    DevServerProcess server;
    PilotProcess game({.server = &server});
    game.reachHome();
    server.kill();
    game.play("speed 5\n run 5\n tap multiplayer\n until 2 not connected to server");

    server.start();
    game.play("run 12\n tap multiplayer\n until 20 Lisbon");
}

} // namespace
