/*
 * Runs the real socket client, with its worker threads, against a local server whose handshake and
 * frames are written by hand. A test accepts the connection, answers the upgrade, then exchanges
 * raw frames through wireFrame() and readMessage(). Messages reach the test's handler while frames
 * are played, which is why the waiting helpers either pump frames or watch the client's state.
 * Several tests end by destroying the client in the middle of an operation, to show that its
 * threads come to an end.
 */
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "platform/desktop/DesktopWebSockets.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <QCryptographicHash>
#include <QTcpSocket>
#include <QtEndian>

#include <thread>

using testing::ElementsAre;

namespace {

// The first byte of a frame is one of the kinds, combined with Final if the frame ends its
// message. A message in pieces has its kind on the first frame and Continuation on the others.
enum Opcode : quint8 {
    Continuation = 0x00,
    Text = 0x01,
    Binary = 0x02,
    Close = 0x08,
    Ping = 0x09,
    Pong = 0x0a,
    Final = 0x80
};

// Builds an unmasked frame, as a server sends it. Up to 125 bytes the length is the second byte
// itself; beyond that the marker 0x7f is followed by the length in eight big-endian bytes.
QByteArray wireFrame(int opcode, const QByteArray& payload)
{
    QByteArray bytes(1, static_cast<char>(opcode));
    if (payload.size() < 126)
        return bytes + static_cast<char>(payload.size()) + payload;
    const quint64_be length(payload.size());
    return bytes + '\x7f' + QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + payload;
}

// The text goes in unescaped, so tests can place broken bytes in it; a quote or backslash would
// change the JSON.
QByteArray stamp(const QByteArray& text)
{
    return R"({"type":"timestamp","timestamp":")" + text + "\"}";
}

/// The real client, with its threads, against a server that speaks WebSocket byte by byte.
class LoopbackSocket : public GameTest, public QObject {
public:
    LoopbackSocket()
    {
        // The real sockets and the server's port have to be in place before the client is spawned,
        // as it connects from then on.
        platform.sockets = std::make_unique<DesktopWebSockets>();
        platform.config.socketPort = server.port();
        client = &spawn<CoreSocket>();
        ServerResponseHandler::SubscribeResponse("timestamp", this, &LoopbackSocket::onStamp);
        frame();
    }

    void onStamp(const ZoResponse::TimeStamp& message) { stamps << message.timestamp; }

    QTcpSocket& acceptHandshake() { return answerHandshake(server.accept()); }

    QTcpSocket& answerHandshake(QTcpSocket& peer)
    {
        acceptUpgrade(peer);
        waitUntil([this] { return client->IsConnectionOpen(); });
        return peer;
    }

    static void acceptUpgrade(QTcpSocket& peer)
    {
        const QString request = LoopbackServer::readUntil(peer, "\r\n\r\n");
        const QByteArray key = request.section("Sec-WebSocket-Key: ", 1).section('\r', 0, 0).toLatin1();
        // The handshake's proof is the SHA-1 of the client's key and the protocol's fixed GUID, in
        // base64. A client refuses the upgrade if it does not match.
        const QByteArray proof =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1);
        peer.write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Accept: " +
                   proof.toBase64() + "\r\n\r\n");
    }

    /// The payload of the client's next frame, which must be short and whole, and of this kind.
    static QByteArray readMessage(QTcpSocket& peer, int opcode = Final | Text)
    {
        // Six bytes are the two of the header and the four of the mask that a client's frame must
        // carry. Payload byte i is restored with mask byte i % 4, which begins at header[2].
        waitUntil([&peer] { return peer.bytesAvailable() >= 6; });
        const QByteArray header = peer.read(6);
        EXPECT_EQ(static_cast<quint8>(header[0]), opcode);
        const int length = header[1] & 0x7f;
        waitUntil([&] { return peer.bytesAvailable() >= length; });
        QByteArray payload = peer.read(length);
        for (int i = 0; i < length; ++i)
            payload[i] = static_cast<char>(payload[i] ^ header[2 + i % 4]);
        return payload;
    }

    void playUntilStamp(const QString& text)
    {
        waitUntil([&] {
            frame();
            return stamps.contains(text);
        });
    }

    void waitUntilClosed() const
    {
        // Both states are checked because a connection that is still being made is not open
        // either.
        waitUntil([this] { return !client->IsConnecting() && !client->IsConnectionOpen(); });
    }

    /// Hangs unless both workers and the connection's thread end.
    void destroyClient()
    {
        client->DestroyCoreSocket();
        frame();
        EXPECT_FALSE(client);
    }

    LoopbackServer server;
    QPointer<CoreSocket> client;
    QStringList stamps;
};

TEST_F(LoopbackSocket, SendsWhatWasQueuedBeforeTheFirstOpenInOrder)
{
    // The bet is two to the power 53 plus one, which a double cannot hold, so a detour through
    // floating point would change its last digit.
    CoreSocket::Send(ZoRequest::BaccaratBet{.bet_name = "tiep", .bet_value = 9'007'199'254'740'993});
    CoreSocket::Send(ZoRequest::KickFriend{.friend_token = "é"});
    QTcpSocket& peer = acceptHandshake();
    CoreSocket::Send(ZoRequest::BaccaratClearAllBet());

    EXPECT_EQ(readMessage(peer),
              R"({"type":"player_bet","chip_index":0,"bet_name":"tiep","bet_value":9007199254740993}<EOF>)");
    EXPECT_EQ(readMessage(peer), R"({"type":"kick_private_room","friend_token":"é"}<EOF>)");
    EXPECT_EQ(readMessage(peer), R"({"type":"player_clear_all"}<EOF>)");
}

TEST_F(LoopbackSocket, SendsWhatWasQueuedDuringALaterHandshakeOnceItIsAnswered)
{
    acceptHandshake().abort();
    waitUntilClosed();
    client->CreateAndConnectSocket();
    QTcpSocket& peer = server.accept();
    CoreSocket::Send(ZoRequest::DynamicRequest{"static_lobby_info"});
    CoreSocket::Send(ZoRequest::DynamicRequest{"table_info"});
    // The worker has taken both messages while the handshake is still unanswered. They must be
    // kept until it is, not written early or lost.
    client->waitUntilSent();
    ASSERT_TRUE(client->IsConnecting());

    answerHandshake(peer);
    EXPECT_EQ(readMessage(peer), R"({"type":"static_lobby_info"}<EOF>)");
    EXPECT_EQ(readMessage(peer), R"({"type":"table_info"}<EOF>)");
}

TEST_F(LoopbackSocket, DropsBadMessagesAndDeliversAwkwardOnes)
{
    QTcpSocket& peer = acceptHandshake();
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    for (const QByteArray& bad :
         QByteArrayList{"", "not JSON", "{}", R"({"type":""})", R"({"type":5})", deep,
                        R"({"TYPE":"timestamp"})", R"({"type":"timestamp","timestamp":1})"})
        peer.write(wireFrame(Final | Text, bad));
    peer.write(wireFrame(Final | Binary, stamp("binary")));

    // An empty opening frame, one frame per character and an empty closing frame must come
    // together as a single message.
    peer.write(wireFrame(Text, ""));
    for (const QChar character : QString(stamp("é")))
        peer.write(wireFrame(Continuation, QString(character).toUtf8()));
    peer.write(wireFrame(Final | Continuation, ""));
    const QByteArray huge(1'100'000, 'x');
    peer.write(wireFrame(Final | Text, stamp(huge)));
    peer.write(wireFrame(Final | Text, stamp("last")));

    // Messages are handled in order, so once the last has arrived the bad ones before it have been
    // dropped and are not merely late.
    playUntilStamp("last");
    EXPECT_TRUE(stamps == QStringList({"é", huge, "last"}));
    EXPECT_TRUE(client->IsConnectionOpen());
}

TEST_F(LoopbackSocket, ClosesWhenTheServerBreaksTheConnectionAndTheNextOneWorks)
{
    const auto saying = [this](const QByteArray& bytes) {
        return [=, this] { acceptHandshake().write(bytes); };
    };
    const std::vector<std::function<void()>> faults{
        [this] { server.accept().abort(); },
        [this] { server.accept().write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"); },
        [this] { acceptHandshake().abort(); },
        saying(wireFrame(Final | Text, stamp("\xC3\x28"))),
        saying(QByteArray("\x81\x7f\x00\x00\x00\x00\x7f\x00\x00\x00", 10)), // announces two gigabytes
        saying(wireFrame(Final | Text, stamp("farewell")) + wireFrame(Final | Close, "")),
    };
    for (const auto& fault : faults) {
        fault();
        waitUntilClosed();
        frame();
        // The last fault sends a whole message right before its close, and that message must still
        // be delivered after the connection has gone.
        if (&fault == &faults.back())
            playUntilStamp("farewell");
        client->CreateAndConnectSocket();
    }
    acceptHandshake().write(wireFrame(Final | Text, stamp("again")));
    playUntilStamp("again");
    EXPECT_THAT(stamps, ElementsAre("farewell", "again"));
}

TEST_F(LoopbackSocket, EndsDuringAConnectThatIsNeverAnswered)
{
    CoreSocket::Send(ZoRequest::DynamicRequest{"table_info"});
    // The request is read but not answered, which leaves the client in its handshake when it is
    // destroyed.
    LoopbackServer::readUntil(server.accept(), "\r\n\r\n");
    EXPECT_TRUE(client->IsConnecting());
    EXPECT_FALSE(client->IsConnectionOpen());
    destroyClient();
}

TEST_F(LoopbackSocket, EndsDuringABlockedSendAndAHalfReadMessage)
{
    QTcpSocket& peer = acceptHandshake();
    // With room for one unread byte the peer soon stops taking data, so the client's sending
    // thread gets stuck in the bulk messages.
    peer.setReadBufferSize(1);
    peer.write(wireFrame(Final | Text, stamp("before")) + wireFrame(Text, "{"));
    // More than the kernel's buffers hold.
    const ZoRequest::DynamicRequest bulk{QString(1 << 20, 'x')};
    for (int megabyte = 0; megabyte < 8; ++megabyte)
        CoreSocket::Send(bulk);
    // A byte at the peer shows that sending has begun, so the client is destroyed during it and
    // not before.
    waitUntil([&peer] { return peer.bytesAvailable() > 0; });
    playUntilStamp("before");
    destroyClient();
}

TEST_F(LoopbackSocket, SurvivesReconnectsThatRaceWithSendsFromAnotherThread)
{
    acceptHandshake();
    std::jthread sender([] {
        for (int message = 0; message < 500; ++message)
            CoreSocket::Send(ZoRequest::DynamicRequest{"table_info"});
    });
    for (int attempt = 0; attempt < 20; ++attempt) {
        client->CreateAndConnectSocket();
        frame();
    }
    // The sender is finished before the client is destroyed; the race meant here is with the
    // reconnects.
    sender.join();
    destroyClient();
}

TEST_F(LoopbackSocket, APingLeavesAtOnceAndItsPongCountsAsNews)
{
    // The fixture's own client connects first and has to be accepted first, so that the next
    // connection is the one made here.
    acceptHandshake();
    DesktopWebSockets sockets;
    const std::shared_ptr<WebSocket> socket = sockets.connect(client->server);
    QTcpSocket& peer = server.accept();
    acceptUpgrade(peer);
    waitUntil([&socket] { return socket->state() == WebSocket::State::Open; });

    socket->ping();
    const QByteArray payload = readMessage(peer, Final | Ping);
    EXPECT_EQ(socket->heard(), 0);
    peer.write(wireFrame(Final | Pong, payload) + wireFrame(Final | Text, stamp("after")));
    // The pong and the text count as one each, but receive() returns the text alone.
    waitUntil([&socket] { return socket->heard() == 2; });
    EXPECT_EQ(socket->receive(), stamp("after"));
}

} // namespace
