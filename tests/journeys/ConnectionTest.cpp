#include "journeys/Processes.h"
#include "journeys/SlowSocketProxy.h"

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
    // The offer waits for the first-run welcome, rather than being laid over it.
    game.play("not until 9 Please try restarting\n await 20 guest\n tap guest\n"
              " until 1 Please try restarting the app or you can play in offline mode now.");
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

TEST(Connection, EveryScreenKeepsAConnectionWhoseHandshakeTakesSeconds)
{
    const DevServerProcess server({"--speed", "6"});
    SlowSocketProxy proxy(server);
    PilotProcess game({.server = &server, .socketPort = proxy.port()});
    game.reachHome();
    // The game's clock keeps the proxy's pace from here on.
    game.send("speed 1");
    proxy.delayHandshakes(5.5);
    // Cuts the connection, plays on, and expects that the game made one new connection, which held.
    const auto reconnect = [&](const QString& script) {
        const int made = proxy.made();
        proxy.cutAll();
        game.play(script);
        EXPECT_EQ(proxy.made(), made + 1) << script.toStdString();
        EXPECT_EQ(proxy.open(), 1) << script.toStdString();
    };

    reconnect("run 15");
    // The lobby asks for its rooms while the connection is being made.
    game.play("tap multiplayer\n await 10 room0");
    reconnect("run 20");
    game.play("tap room0\n await 30 MultiplayerScene3D\n until 60 Round Started\n run 15\n"
              "not until 1 Connection lost\n await 60 exit\n tap exit\n await 5 yes\n tap yes\n"
              "await 10 HomeScene");

    game.play("await 10 privateroom\n tap privateroom\n await 10 create");
    reconnect("run 15\n tap create\n await 30 play\n tap play\n await 60 MultiplayerScene3D\n run 15\n"
              "not until 1 Connection lost");
}

} // namespace
