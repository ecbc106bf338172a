/*
 * Drives CoreSocket and ServerResponseHandler against a fake server, from an arriving message to
 * the handlers that hear it and from a send to what reaches the server. Tests queue text with feed
 * and run frames to have it delivered; handlers write into the shared list heard, whose order is
 * the order of calls. The later tests drop, stall or silence the server to pin down which messages
 * survive and when a quiet connection is cut.
 */
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

struct Listener : QObject {
    Listener(QStringList& heard, QString name) : heard(heard), name(std::move(name)) {}

    void onAnything() { heard << name; }
    void onClock(const ZoResponse::ClockUpdate& clock) { heard << name + QString::number(clock.TIME); }

    QStringList& heard;
    QString name;
};

class SocketClient : public GameTest {
public:
    // Returns what was heard up to the end of one frame and empties the list, so that successive
    // calls in a test don't see each other's entries.
    QStringList handle(const QString& message)
    {
        server.feed(message);
        frame();
        return std::exchange(heard, {});
    }

    FakeWebSockets& server = platform.fakeSockets;
    QStringList heard;
    Listener a{heard, "a"};
    Listener b{heard, "b"};
};

constexpr char kClock[] = R"({"type":"CLOCK","TIME":7})";

TEST_F(SocketClient, CallsEachHandlerOnceInTheOrderOfItsLatestSubscription)
{
    ServerResponseHandler::SubscribeResponse("CLOCK", &a, &Listener::onClock);
    ServerResponseHandler::SubscribeResponse("CLOCK", &b,
                                             [](const QString&) { throw std::runtime_error("fails"); });
    ServerResponseHandler::SubscribeResponse("CLOCK", &a, &Listener::onAnything);
    ServerResponseHandler::SubscribeResponse("CLOCK", &b, &Listener::onClock);
    // Repeating the first subscription moves it to the end instead of adding a second call, hence
    // a7 comes once and last. The handler that throws runs before the other three and must not
    // stop them.
    ServerResponseHandler::SubscribeResponse("CLOCK", &a, &Listener::onClock);

    EXPECT_THAT(handle(kClock), ElementsAre("a", "b7", "a7"));
    // A TIME of the wrong type keeps the message from handlers that take a ClockUpdate, while one
    // without arguments still runs. Types are matched with regard to case, so clock reaches
    // nobody.
    EXPECT_THAT(handle(R"({"type":"CLOCK","TIME":"7"})"), ElementsAre("a"));
    EXPECT_THAT(handle(R"({"type":"clock"})"), IsEmpty());
}

TEST_F(SocketClient, ASubscriptionEndsWithItsOwnerOrItsScene)
{
    engine.scenes().add<Component>("Scene");
    Scenes::load("Scene");
    frame();
    auto doomed = std::make_unique<Listener>(heard, "doomed");
    // Changes the subscriptions from inside a dispatch: doomed is gone before its turn and must be
    // skipped, and b joins too late for the current message. The second message runs this handler
    // again, which subscribes b once more, yet b hears it once.
    ServerResponseHandler::SubscribeResponse("CLOCK", &a, [&](const QString&) {
        doomed.reset();
        ServerResponseHandler::SubscribeResponse("CLOCK", &b, &Listener::onAnything);
    });
    ServerResponseHandler::SubscribeResponse("CLOCK", doomed.get(), &Listener::onAnything);
    EXPECT_THAT(handle(kClock), IsEmpty());
    EXPECT_THAT(handle(kClock), ElementsAre("b"));

    Scenes::load("Scene");
    frame();
    EXPECT_THAT(handle(kClock), IsEmpty());
}

TEST_F(SocketClient, WhatArrivesDuringTheDrainWaitsForTheNextFrame)
{
    ServerResponseHandler::SubscribeResponse("CLOCK", &a, &Listener::onClock);
    // Feeds from within the drain. The 7 is held for the next frame, so a handler that causes new
    // messages can't keep one frame busy forever.
    ServerResponseHandler::SubscribeResponse("echo", &a, [this](const QString&) { server.feed(kClock); });
    server.feed(R"({"type":"CLOCK","TIME":9})");
    server.feed(R"({"type":"echo"})");
    EXPECT_THAT(handle(R"({"type":"CLOCK","TIME":8})"), ElementsAre("a9", "a8"));
    frame();
    EXPECT_THAT(heard, ElementsAre("a7"));
}

TEST_F(SocketClient, AMessageSentAfterTheSocketDroppedIsLost)
{
    server.drop();
    CoreSocket::Send(ZoRequest::DynamicRequest{"lost"});
    CoreSocket::instance->CreateAndConnectSocket();
    CoreSocket::Send(ZoRequest::DynamicRequest{"kept"});
    EXPECT_THAT(server.takeSent(), ElementsAre(R"({"type":"kept"})"));
    EXPECT_THAT(server.connects, ElementsAre("ws://127.0.0.1:6868", "ws://127.0.0.1:6868"));
}

TEST_F(SocketClient, AMessageSentWhileASocketConnectsWaitsForItToOpenOrFail)
{
    server.mode = FakeWebSockets::Mode::Stall;
    server.drop();
    CoreSocket::instance->CreateAndConnectSocket();
    CoreSocket::Send(ZoRequest::DynamicRequest{"static_lobby_info"});
    CoreSocket::Send(ZoRequest::DynamicRequest{"table_info"});
    EXPECT_THAT(server.takeSent(), IsEmpty());
    EXPECT_TRUE(CoreSocket::instance->IsConnecting());

    CoreSocket::instance->CreateAndConnectSocket(); // starts over, and the messages wait for the new one
    server.finishConnecting();
    EXPECT_THAT(server.takeSent(),
                ElementsAre(R"({"type":"static_lobby_info"})", R"({"type":"table_info"})"));

    // Here the connect fails with a message waiting, and the message goes with it: the next
    // successful connect sends only kept.
    server.drop();
    CoreSocket::instance->CreateAndConnectSocket();
    CoreSocket::Send(ZoRequest::DynamicRequest{"lost"});
    server.drop(); // the connect fails
    server.mode = FakeWebSockets::Mode::Accept;
    CoreSocket::instance->CreateAndConnectSocket();
    CoreSocket::Send(ZoRequest::DynamicRequest{"kept"});
    EXPECT_THAT(server.takeSent(), ElementsAre(R"({"type":"kept"})"));
}

TEST_F(SocketClient, AnEmptyMessageMakesTheLobbyAskAgain)
{
    TAV_GameVar::isDataReceived = true;
    server.feed("");
    EXPECT_FALSE(TAV_GameVar::isDataReceived);
}

TEST_F(SocketClient, ThePlayerRecordNamesASocialIdOnlyWhileLoggedIn)
{
    LocalPlayer::_name = "Ada";
    LocalPlayer::_facebookID = "77";
    // Without a server id the record carries a number from 10000 to 99999, and _serverID itself
    // stays as it was. The social id 77 is held back until the player is logged in.
    CoreSocket::SendPlayerInfo();
    EXPECT_THAT(server.takeSent().value(0).toStdString(),
                MatchesRegex(R"(.*"server_id":"[1-9][0-9]{4}","facebook_id":"",.*)"));
    EXPECT_EQ(LocalPlayer::_serverID, "");

    LocalPlayer::_serverID = "12";
    LocalPlayer::setLoggedIn(true);
    CoreSocket::SendPlayerInfo();
    EXPECT_THAT(
        server.takeSent(),
        ElementsAre(R"({"type":"set_player_info","server_id":"12","facebook_id":"77","name":"Ada",)"
                    R"("balance":10000,"level":1,"avatar_id":-1,"timestamp":"2026-03-02T18:00:00"})"));
}

TEST_F(SocketClient, ASilentConnectionIsPingedAndCutOnceAPingGoesUnanswered)
{
    const CoreSocket& client = *CoreSocket::instance;
    ASSERT_TRUE(client.IsConnectionOpen());
    // A server that says nothing but answers every ping keeps its connection, and one that talks is
    // never pinged.
    run(60);
    EXPECT_TRUE(client.IsConnectionOpen());
    EXPECT_GE(server.pings(), 10);
    const int pings = server.pings();
    for (int second = 0; second < 30; ++second) {
        server.feed(kClock);
        run(1);
    }
    EXPECT_EQ(server.pings(), pings);

    server.goSilent();
    // The last clock was fed one second before the silence, so the cut is due one second short of
    // the full sum. The two runs end half a second before and after that moment.
    run(CoreSocket::kSecondsBeforePing + CoreSocket::kSecondsToAnswerPing - 1.5);
    EXPECT_TRUE(client.IsConnectionOpen());
    run(1);
    EXPECT_FALSE(client.IsConnectionOpen());
    EXPECT_FALSE(client.IsConnecting());
}

TEST_F(SocketClient, FramesHeldUpByALongLoadNeverCutAConnectionThatWasNotAsked)
{
    const CoreSocket& client = *CoreSocket::instance;
    run(1);
    server.goSilent();
    // One frame longer than both limits together may only send the ping. The time to answer counts
    // from that ping, not from the last message, so the cut comes kSecondsToAnswerPing later.
    engine.runFrame(CoreSocket::kSecondsBeforePing + CoreSocket::kSecondsToAnswerPing + 10);
    EXPECT_TRUE(client.IsConnectionOpen());
    EXPECT_EQ(server.pings(), 1);
    run(CoreSocket::kSecondsToAnswerPing - 0.5);
    EXPECT_TRUE(client.IsConnectionOpen());
    run(1);
    EXPECT_FALSE(client.IsConnectionOpen());
}

} // namespace
