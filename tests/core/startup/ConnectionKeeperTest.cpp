/*
 * Follows the home scene over simulated seconds as it connects, registers the player, reports the
 * player's record and closes the splash or offers offline play. Tests put the fake server, network
 * or HTTP side into some state, start the controller with enterHome, and run time to just before
 * and just after a limit.
 */
#include "core/HomeLink.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "core/startup/HomeSceneController.h"
#include "core/startup/SplashLoadingHome.h"
#include "support/GameTest.h"

namespace {

class ConnectionKeeper : public GameTest {
public:
    void enterHome()
    {
        spawn<HomeSceneController>();
        frame();
    }

    void takeServerDown(FakeWebSockets::Mode mode = FakeWebSockets::Mode::Refuse)
    {
        // The mode is set before the drop so that a reconnect already meets it, and connects is
        // cleared last so that it counts only attempts from here on.
        server.mode = mode;
        server.drop();
        server.connects.clear();
    }

    FakeWebSockets& server = platform.fakeSockets;
    SplashLoadingHome& splash = spawn<SplashLoadingHome>();
};

TEST_F(ConnectionKeeper, RegistersOnceAtATimeAndReportsEveryThreeSeconds)
{
    enterHome();
    run(7);
    EXPECT_EQ(platform.fakeHttp.requestsTo("usercreate").size(), 1) << "a slow registration is waited for";
    // Reports go out at about 0, 3 and 6 seconds, whether or not the registration has been
    // answered.
    EXPECT_EQ(server.takeSent("set_player_info").size(), 3);

    platform.fakeHttp.fail("usercreate");
    run(3);
    EXPECT_EQ(platform.fakeHttp.requestsTo("usercreate").size(), 2) << "a failed one is asked again";
    server.takeSent();
    platform.fakeHttp.answer("usercreate", R"({"success":true,"payload":{"id":4711}})");
    run(6);
    EXPECT_EQ(platform.fakeHttp.requestsTo("usercreate").size(), 2);
    const QString record =
        R"({"type":"set_player_info","server_id":"4711","facebook_id":"","name":"Guest4711",)"
        R"("balance":10000,"level":1,"avatar_id":-1,"timestamp":""})";
    EXPECT_THAT(server.takeSent(), testing::ElementsAre(record, record));
}

TEST_F(ConnectionKeeper, ALateAcknowledgementClosesTheSplashWithoutADialog)
{
    enterHome();
    run(5.5);
    // Arrives half a second before the offer of offline play is due. The splash still needs time
    // to close, and the offer must not slip in meanwhile.
    server.feed(R"({"type":"valid_info"})");
    run(2);
    EXPECT_TRUE(TAV_GameVar::PlayerInfoSet);
    EXPECT_FALSE(splash.isActive());
    EXPECT_EQ(dialog(), "");

    takeServerDown();
    run(2.1);
    EXPECT_FALSE(TAV_GameVar::PlayerInfoSet);
}

TEST_F(ConnectionKeeper, OffersOfflinePlayAfterSixSeconds)
{
    takeServerDown();
    enterHome();
    run(5.9);
    EXPECT_EQ(dialog(), "");
    run(20);
    EXPECT_EQ(dialog(), "Sorry we were unable to connect to game server.\n"
                        "Please try restarting the app or you can play in offline mode now.");
    EXPECT_FALSE(splash.isActive());
    // Registration isn't attempted while the game server can't be reached.
    EXPECT_TRUE(platform.fakeHttp.requests.isEmpty());
}

TEST_F(ConnectionKeeper, TheOfferOfOfflinePlayWaitsForTheWelcomeToBeAnswered)
{
    struct Welcome : HomeLink {
        // Keeps the continuation instead of calling it, so the test decides when the welcome
        // counts as answered.
        void afterWelcome(std::function<void()> then) override { answered = std::move(then); }
        std::function<void()> answered;
        Linked linked{this};
    } welcome;
    takeServerDown();
    enterHome();
    run(20);
    EXPECT_FALSE(splash.isActive());
    EXPECT_EQ(dialog(), "");

    ASSERT_TRUE(welcome.answered);
    welcome.answered();
    EXPECT_TRUE(dialog().startsWith("Sorry we were unable to connect to game server."));
}

TEST_F(ConnectionKeeper, WaitsForTheNetworkAndThenReconnects)
{
    takeServerDown(FakeWebSockets::Mode::Accept);
    platform.fakeNetwork.reachable = false;
    enterHome();
    run(7);
    EXPECT_TRUE(dialog().contains("Please check your internet connectivity ,you can play"));
    EXPECT_TRUE(server.connects.isEmpty());

    platform.fakeNetwork.reachable = true;
    run(4);
    EXPECT_EQ(server.takeSent("set_player_info").size(), 1);
}

TEST_F(ConnectionKeeper, LeavesASlowConnectAloneForTenSeconds)
{
    takeServerDown(FakeWebSockets::Mode::Stall);
    enterHome();
    run(9.5);
    EXPECT_EQ(server.connects.size(), 1);
    // At 13.5 seconds the stalled attempt has been given up and replaced once.
    run(4);
    EXPECT_EQ(server.connects.size(), 2);

    server.finishConnecting();
    run(4);
    EXPECT_FALSE(server.takeSent("set_player_info").isEmpty());
}

TEST_F(ConnectionKeeper, ReconnectsOnceTheConnectionFallsSilent)
{
    enterHome();
    run(1);
    server.goSilent();
    server.connects.clear();
    // A second and a frame have already passed with no message fed, hence the 1.1 seconds taken
    // off. The next run ends three seconds past the full sum, which leaves time to cut and
    // reconnect.
    run(CoreSocket::kSecondsBeforePing + CoreSocket::kSecondsToAnswerPing - 1.1);
    EXPECT_TRUE(server.connects.isEmpty());
    run(4.1);
    EXPECT_EQ(server.connects.size(), 1);
    EXPECT_TRUE(CoreSocket::instance->IsConnectionOpen());
}

} // namespace
