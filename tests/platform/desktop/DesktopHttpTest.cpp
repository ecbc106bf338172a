/*
 * Drives the desktop web client against a real socket server on the loopback address and checks
 * what goes over the wire and how each exchange ends. A test sends a request, plays the server by
 * hand through serve() or an accepted socket, then waits for the outcome with replyTo(). The cases
 * cover plain replies, broken ones, servers that cannot be reached, the two time limits and the
 * bound on a reply's size. Most tests use a client with default or shortened limits, while TheGame
 * supplies the one that the platform builds for itself.
 */
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopPlatform.h"

#include "support/LoopbackServer.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

/// The web client as the game makes it, with its own limits.
class TheGame {
public:
    Http& http() { return *platform_.http; }

private:
    // Declared before the platform, which is given its path and so has to be destroyed before the
    // folder is removed.
    QTemporaryDir folder_;
    DesktopPlatform platform_{{}, folder_.path()};
};

class DesktopHttpTest : public testing::Test {
public:
    // The path is joined on as it is, so a caller that needs escapes has to write them itself.
    QString url(const QString& path) const
    {
        return QString("http://127.0.0.1:%1/").arg(server.port()) + path;
    }

    /// Reads a request up to its last bytes, answers with these, and hangs up.
    std::string serve(const QByteArray& requestEnd, const QByteArray& answer)
    {
        QTcpSocket& client = server.accept();
        // The end to wait for is the blank line for a request without a body, and the last bytes
        // of the body for one that has it. Answering sooner could end the exchange before the
        // request was whole.
        const QByteArray request = LoopbackServer::readUntil(client, requestEnd);
        client.write(answer);
        // Qt still sends the bytes that are queued before it closes the connection, so the answer
        // arrives whole.
        client.disconnectFromHost();
        return request.toStdString();
    }

    // Can be called again for the same request: once that is complete, the wait is over at once
    // and the same reply is read.
    static HttpReply replyTo(const Pending<HttpReply>& pending)
    {
        waitUntil([&pending] { return pending.isComplete(); });
        return pending.value();
    }

    // Optional so that a test can destroy the client in the middle of its run, as one does with
    // requests still unanswered.
    std::optional<DesktopHttp> http{std::in_place};
    LoopbackServer server;
};

TEST_F(DesktopHttpTest, SendsTheBytesAsGivenAndReadsAnErrorStatusLikeAnyReply)
{
    // Decoded on the way, the path would become /a/b?,c, where the slash splits a segment and the
    // question mark starts a query. The é checks that the body leaves as the same UTF-8 bytes.
    const auto patch = http->send({url("a%2Fb%3F,c"), "PATCH", R"({"name":"é"})", true});
    EXPECT_THAT(serve("}", "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}"),
                AllOf(StartsWith("PATCH /a%2Fb%3F,c HTTP/1.1\r\n"),
                      HasSubstr("Content-Type: application/json\r\n"), EndsWith("\r\n\r\n{\"name\":\"é\"}")));
    // A 404 is still an answer from the server, so its status and body are handed on like those of
    // a success.
    EXPECT_EQ(replyTo(patch).status, 404);
    EXPECT_EQ(replyTo(patch).body, "{}");

    const auto get = http->get(url("plain"));
    EXPECT_THAT(serve("\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"),
                Not(HasSubstr("Content-Type")));
    EXPECT_TRUE(replyTo(get).isSuccess());
}

TEST_F(DesktopHttpTest, ABrokenReplyIsANetworkErrorAndTheRequestIsNotSentAgain)
{
    // The three breaks are a connection closed without a byte, bytes that are not HTTP, and a body
    // that stops after 2 of its 99 promised bytes.
    for (const char* answer :
         {"", "no HTTP at all\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}"}) {
        SCOPED_TRACE(answer);
        const auto gift = http->send({url("creategift"), "POST", "{}", true});
        serve("{}", answer);
        EXPECT_TRUE(replyTo(gift).isNetworkError());
        // serve() had read the whole body before it answered, so the server may well have acted on
        // the request.
        EXPECT_TRUE(replyTo(gift).mayHaveArrived());
        // In the third case two bytes did come, but a part of a body is not passed off as a reply.
        EXPECT_EQ(replyTo(gift).body, "");
        // A further connection is allowed, but a second copy of the body is not: a gift sent twice
        // could be given twice. Each such connection gets 100 ms to show what it carries.
        while (server.hasClientWaiting()) {
            QTcpSocket& again = server.accept();
            again.waitForReadyRead(100);
            EXPECT_FALSE(again.readAll().contains("{}"));
        }
    }
}

// Without a connection no byte left, so the server cannot have acted on the request.
TEST_F(DesktopHttpTest, ARequestThatFoundNoServerIsToldFromOneWhoseReplyWasLost)
{
    // One address refuses the connection and the other fails at the name lookup, as .invalid is
    // reserved for names that do not resolve.
    const QStringList nowhere{QString("http://127.0.0.1:%1/giftpatch/7").arg(LoopbackServer::closedPort()),
                              "http://no-such-host.invalid/giftpatch/7"};
    for (const QString& address : nowhere) {
        SCOPED_TRACE(address.toStdString());
        const HttpReply reply = replyTo(http->send({address, "PATCH", {}, true}));
        EXPECT_TRUE(reply.isNetworkError());
        EXPECT_FALSE(reply.mayHaveArrived());
    }
}

TEST_F(DesktopHttpTest, UnansweredRequestsHoldUpNeitherTheNextOneNorAQuit)
{
    // Eight is more than the six connections that Qt's QNetworkAccessManager opens to one host at
    // a time, so a client that queued behind such a limit would leave the last two, and the next
    // one, waiting. Accepting in each round shows that every request got a connection of its own.
    for (int stalled = 0; stalled < 8; ++stalled) {
        std::ignore = http->get(url("never"));
        server.accept();
    }
    const auto next = http->get(url("next"));
    serve("\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(replyTo(next).body, "ok");
    // Eight requests are still open here. A client that waited for their answers before it let
    // itself be destroyed would hold the test up.
    http.reset();
}

TEST_F(DesktopHttpTest, ARequestThatTheServerNeverAnswersEndsAtTheTimeLimitAsANetworkError)
{
    DesktopHttp quick(std::chrono::milliseconds(300));
    QElapsedTimer clock;
    clock.start();
    const auto logout = quick.send({url("usersession/7"), "PATCH", "{}", true});
    QTcpSocket& silent = server.accept();
    const HttpReply reply = replyTo(logout);
    EXPECT_TRUE(reply.isNetworkError());
    // The clock started before the request was sent, so the time it shows cannot be shorter than
    // the limit. The upper bound is wide to leave room for a slow machine.
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(silent.state(), QAbstractSocket::ConnectedState) << "the server never hung up";
}

TEST_F(DesktopHttpTest, ASlowReplyThatKeepsComingOutlastsTheTimeLimit)
{
    // A picture over a poor line: a few bytes at a time, in all far longer than the limit.
    DesktopHttp quick(std::chrono::milliseconds(500));
    QElapsedTimer clock;
    clock.start();
    const auto picture = quick.get(url("picture"));
    QTcpSocket& client = server.accept();
    LoopbackServer::readUntil(client, "\r\n\r\n");
    client.write("HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n");
    // Six pauses of 150 ms make 900 ms, well past the limit of 500 ms, yet no single pause comes
    // near it. The reply succeeds only if the limit counts from the last bytes and not from the
    // start.
    for (const char* part : {"ab", "cd", "ef", "gh", "ij", "kl"}) {
        QElapsedTimer pause;
        pause.start();
        waitUntil([&pause] { return pause.elapsed() >= 150; });
        client.write(part);
        // Sends the two bytes now instead of at the next turn of the event loop, which keeps the
        // gaps close to 150 ms.
        client.flush();
    }
    const HttpReply reply = replyTo(picture);
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_TRUE(reply.isSuccess()) << reply.error.toStdString();
    EXPECT_EQ(reply.body, "abcdefghijkl");
}

TEST_F(DesktopHttpTest, TheGameEndsARequestAfterTwentySecondsOfSilenceAndAnyAfterAMinute)
{
    // The game's own limits, in real time and side by side, so that they cost one minute between them: a
    // byte a second keeps a reply going past the first, but not past the second.
    TheGame game;
    QElapsedTimer clock;
    clock.start();
    // Starts a request and answers with the head alone, leaving the body to the loop below. Each
    // request is accepted before the next is made, which pairs every reply with its own socket.
    const auto trickling = [&](const QString& path, int length) {
        const auto pending = game.http().get(url(path));
        QTcpSocket& client = server.accept();
        LoopbackServer::readUntil(client, "\r\n\r\n");
        client.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n");
        return std::pair<Pending<HttpReply>, QTcpSocket*>{pending, &client};
    };
    const auto [slow, slowServer] = trickling("slow", 23);
    const auto [endless, endlessServer] = trickling("endless", 1000);
    const auto silent = game.http().get(url("silent"));
    server.accept();

    struct Ended {
        const char* name;
        const Pending<HttpReply>& reply;
        // Stays at -1 until the reply is seen to be complete, which the checks read as still
        // waiting.
        qint64 atMs = -1;
    };
    // The order is that of the expected times below, as both are read by the same index.
    Ended ended[] = {{"silent", silent}, {"slow", slow}, {"endless", endless}};
    // Runs to 63 seconds at most, just past the latest end that is accepted, and stops early once
    // the endless reply has ended.
    for (int second = 0; second < 63 && !endless.isComplete(); ++second) {
        // Looks at the three replies all through the second, so that an end is timed when it
        // happens and not at the next full second.
        waitUntil([&] {
            for (Ended& each : ended) {
                if (each.atMs < 0 && each.reply.isComplete())
                    each.atMs = clock.elapsed();
            }
            return clock.elapsed() >= 1'000 * (second + 1);
        });
        // The bytes go out at about seconds 1 to 23, which fills the promised length of 23. Taking
        // longer than 20 seconds shows that the first limit measures silence and not the whole
        // reply.
        if (second < 23)
            slowServer->write("x");
        endlessServer->write("x");
        slowServer->flush();
        endlessServer->flush();
    }
    // Qt's own timers may fire a little early.
    const std::pair<qint64, qint64> expected[] = {{19'000, 22'000}, {22'000, 25'000}, {59'000, 62'000}};
    for (int each = 0; each < 3; ++each) {
        SCOPED_TRACE(ended[each].name);
        ASSERT_GE(ended[each].atMs, 0) << "still waiting after a minute";
        EXPECT_GE(ended[each].atMs, expected[each].first) << "ended too soon";
        EXPECT_LT(ended[each].atMs, expected[each].second) << "ended too late";
    }
    EXPECT_TRUE(silent.value().isNetworkError());
    EXPECT_TRUE(slow.value().isSuccess()) << slow.value().error.toStdString();
    EXPECT_EQ(slow.value().body, QByteArray(23, 'x'));
    EXPECT_TRUE(endless.value().isNetworkError());
    EXPECT_EQ(endless.value().body, "");
}

TEST_F(DesktopHttpTest, ARequestWhoseReplyTricklesInEndsAtTheOverallLimitAsANetworkError)
{
    // A byte now and then keeps the silence limit from ever running out.
    DesktopHttp quick(std::chrono::milliseconds(500), std::chrono::milliseconds(1500));
    QElapsedTimer clock;
    clock.start();
    const auto logout = quick.send({url("usersession/7"), "PATCH", "{}", true});
    QTcpSocket& client = server.accept();
    LoopbackServer::readUntil(client, "{}");
    client.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
    // At a byte every 200 ms the promised 100 would take 20 seconds, so the body cannot be
    // complete within the 10 seconds of this loop. A client without an overall limit fails the
    // test at that point.
    while (!logout.isComplete() && clock.elapsed() < 10'000) {
        QElapsedTimer pause;
        pause.start();
        waitUntil([&] { return pause.elapsed() >= 200 || logout.isComplete(); });
        client.write(" ");
        client.flush();
    }
    const HttpReply reply = replyTo(logout);
    EXPECT_TRUE(reply.isNetworkError());
    EXPECT_GE(clock.elapsed(), 1500);
    EXPECT_LT(clock.elapsed(), 10'000);
}

TEST_F(DesktopHttpTest, TheGameTakesAReplyOfSixteenMebibytesAndRefusesOneLongerOrSaidToBeAtOnce)
{
    TheGame game;
    // 16 × 1,048,576 = 16,777,216 bytes, the longest body that is still taken.
    constexpr qsizetype kBound = qsizetype{16} << 20;
    const QByteArray whole(kBound, 'x');
    for (const bool isTaken : {true, false}) {
        SCOPED_TRACE(isTaken ? "at the bound" : "one byte past it");
        const QByteArray body = isTaken ? whole : whole + "x";
        const auto board = game.http().get(url("userleaderboard/9/7"));
        serve("\r\n\r\n",
              "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        const HttpReply reply = replyTo(board);
        EXPECT_EQ(reply.isSuccess(), isTaken) << reply.error.toStdString();
        // A refused reply gives an empty body, not the part that fitted.
        EXPECT_EQ(reply.body.size(), isTaken ? kBound : 0);
    }

    // A head that promises too much, and then nothing: the game need not wait for its silence limit.
    const auto board = game.http().get(url("userleaderboard/9/7"));
    QTcpSocket& client = server.accept();
    LoopbackServer::readUntil(client, "\r\n\r\n");
    QElapsedTimer clock;
    clock.start();
    client.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kBound + 1) + "\r\n\r\n");
    const HttpReply reply = replyTo(board);
    EXPECT_TRUE(reply.isNetworkError());
    // The silence limit is 20 seconds, so an end within two must come from the length in the head.
    EXPECT_LT(clock.elapsed(), 2'000) << "waited for a body that it could not take";
}

TEST_F(DesktopHttpTest, AReplyLongerThanTheBoundIsCutAsANetworkErrorWithoutBeingHeldWhole)
{
    // 64 × 1,024 = 65,536, which the lengths written out in the cases have to match, at the bound
    // and one past it.
    constexpr qsizetype kBound = 64 << 10;
    DesktopHttp bounded(Http::kTimeLimit, Http::kOverallTimeLimit, kBound);
    const QByteArray whole(kBound, 'x');
    struct Case {
        const char* name;
        QByteArray answer;
        bool isTaken;
    };
    const Case cases[] = {
        {.name = "at the bound",
         .answer = "HTTP/1.1 200 OK\r\nContent-Length: 65536\r\n\r\n" + whole,
         .isTaken = true},
        {.name = "one byte past it",
         .answer = "HTTP/1.1 200 OK\r\nContent-Length: 65537\r\n\r\n" + whole + "x",
         .isTaken = false},
        {.name = "said to be huge",
         .answer = "HTTP/1.1 200 OK\r\nContent-Length: 1099511627776\r\n\r\n" + whole,
         .isTaken = false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto board = bounded.get(url("userleaderboard/9/7"));
        serve("\r\n\r\n", each.answer);
        const HttpReply reply = replyTo(board);
        EXPECT_EQ(reply.isSuccess(), each.isTaken) << reply.error.toStdString();
        EXPECT_EQ(reply.body.size(), each.isTaken ? kBound : 0);
    }

    // A reply without a length that never ends: the server writes as fast as the game reads.
    constexpr qint64 kServerGivesUpAt = qint64{64} << 20;
    const auto picture = bounded.get(url("picture"));
    QTcpSocket& client = server.accept();
    LoopbackServer::readUntil(client, "\r\n\r\n");
    // With no length given, the body lasts until the connection closes, so the head gives the
    // client nothing to refuse.
    client.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    const QByteArray chunk(kBound, 'y');
    qint64 written = 0;
    waitUntil([&] {
        // Tops the queue up only while less than one chunk waits in it, so the server holds less
        // than two chunks and writes no faster than the client takes them.
        while (client.bytesToWrite() < kBound && written < kServerGivesUpAt) {
            client.write(chunk);
            written += chunk.size();
        }
        if (written >= kServerGivesUpAt)
            client.disconnectFromHost();
        return picture.isComplete();
    });
    EXPECT_TRUE(picture.value().isNetworkError());
    // Had the client read to the end, this count would have reached the 64 MiB at which the server
    // hangs up.
    EXPECT_LT(written, kServerGivesUpAt);
}

} // namespace
