#include "core/web/WebRecords.h"
#include "journeys/ProtocolClient.h"
#include "platform/desktop/DesktopHttp.h"
#include "support/LongRun.h"
#include "support/LoopbackServer.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <condition_variable>
#include <csignal>
#include <list>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// What the server may grow by, whatever the hostile clients do.
constexpr qint64 kMostGrowth = qint64{128} << 20;
/// A web request is answered at once: it waits for no other client's.
constexpr qint64 kPromptMilliseconds = 2'000;
/// Past the server's own limit on idle web connections.
constexpr auto kIdleWait = 15s;

/// Somebody on the social network, as a sign-in answers.
struct Friend {
    QString id;
    QString name;
    RECORD(id, name)
};

/// A client on a bare connection to the socket's port, which sends frames and never reads a reply.
class DeafClient {
public:
    explicit DeafClient(const DevServerProcess& server)
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // It takes in little, so that what the server sends waits on the server's side.
        const int smallBuffer = 4096;
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &smallBuffer, sizeof smallBuffer);
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<quint16>(server.socketPort())),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot reach the server's socket");
        write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        // Only the handshake's answer is read, so that the frames come after it.
        QByteArray answer;
        char byte = 0;
        while (!answer.endsWith("\r\n\r\n") && ::recv(socket_, &byte, 1, 0) == 1)
            answer += byte;
        if (!answer.startsWith("HTTP/1.1 101"))
            throw std::runtime_error("the server refused the handshake");
    }
    DeafClient(const DeafClient&) = delete;
    DeafClient& operator=(const DeafClient&) = delete;
    ~DeafClient() { ::close(socket_); }

    /// The start of a text frame of that length, masked with zeros, which leave its bytes as they are.
    static QByteArray header(quint64 length)
    {
        QByteArray header("\x81");
        const auto append = [&header](auto bigEndian) {
            header.append(reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian);
        };
        if (length < 126) {
            header += char(0x80 | length);
        } else if (length <= 0xFFFF) {
            header += char(0x80 | 126);
            append(qToBigEndian(static_cast<quint16>(length)));
        } else {
            header += char(0x80 | 127);
            append(qToBigEndian(length));
        }
        return header + QByteArray(4, '\0');
    }

    static QByteArray frame(const auto& request)
    {
        const QByteArray text = toJson(request).toUtf8() + ZoRequest::EofMarker;
        return header(text.size()) + text;
    }

    /// False once the server has closed the connection.
    bool write(const QByteArray& bytes)
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t now = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (now <= 0)
                return false;
            sent += now;
        }
        return true;
    }

private:
    int socket_ = -1;
};

/// Kills the server if the test has not ended in time, so that a client that waits for it stops waiting.
class Deadline {
public:
    Deadline(const DevServerProcess& server, std::chrono::seconds limit)
        : watch_([this, pid = server.processId(), limit] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, limit, [this] { return isOver_; }))
                  ::kill(static_cast<pid_t>(pid), SIGKILL);
          })
    {
    }
    ~Deadline()
    {
        {
            const std::scoped_lock lock(mutex_);
            isOver_ = true;
        }
        ended_.notify_one();
        watch_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool isOver_ = false;
    std::thread watch_;
};

class HostileClients : public testing::Test {
public:
    HttpReply request(const QByteArray& method, const QString& path, const QByteArray& body = {})
    {
        const QString url = QString("http://127.0.0.1:%1/").arg(server.restPort()) + path;
        const auto reply = http.send({url, method, body, true});
        waitUntil([&reply] { return reply.isComplete(); });
        return reply.value();
    }

    /// Sends a request down a connection of its own, and reads the whole answer.
    QByteArray sendBare(const QByteArray& request)
    {
        QTcpSocket connection;
        connection.connectToHost("127.0.0.1", static_cast<quint16>(server.restPort()));
        connection.write(request);
        QByteArray answer;
        const auto isWhole = [&answer] {
            const auto length =
                QRegularExpression("Content-Length: (\\d+)\r\n", QRegularExpression::CaseInsensitiveOption)
                    .match(answer);
            const qsizetype body = answer.indexOf("\r\n\r\n") + 4;
            return length.hasMatch() && body >= 4 && answer.size() - body >= length.captured(1).toLongLong();
        };
        while (!isWhole() && connection.waitForReadyRead(20'000))
            answer += connection.readAll();
        return answer;
    }

    /// The well-behaved player gets its table and its rounds, and reads its board at once and whole.
    void expectServed()
    {
        EXPECT_FALSE(player.table().players.isEmpty());
        player.next("CLOCK");

        QElapsedTimer waited;
        waited.start();
        const HttpReply board = request("GET", "userleaderboard/9/1");
        EXPECT_LT(waited.elapsed(), kPromptMilliseconds);
        EXPECT_TRUE(board.isSuccess()) << board.error.toStdString();
        const auto rows = fromJson<DashboardHeader>(board.body);
        ASSERT_TRUE(rows.has_value());
        EXPECT_NE(rows->message, "0");

        EXPECT_LT(server.residentBytes() - baseline, kMostGrowth);
    }

    /// Asks for the table without end and never reads, from a seat beside the player.
    void flood()
    {
        DeafClient deaf(server);
        ZoRequest::SetPlayerInfo report{.server_id = "66", .name = QString(3 * ShownText::kLongest, 'w')};
        report.facebook_id = report.name;
        deaf.write(DeafClient::frame(report));
        deaf.write(DeafClient::frame(ZoRequest::JoinStaticRoom{.room_name = "Lisbon"}));
        const QByteArray requests = DeafClient::frame(ZoRequest::DynamicRequest{"table_info"}).repeated(1000);
        bool isHeard = true;
        for (int batch = 0; batch < 300 && isHeard; ++batch)
            isHeard = deaf.write(requests);
        EXPECT_FALSE(isHeard) << "a client that does not read stays";
        // Bots that made way for it may leave first.
        QString left;
        for (int leaves = 0; leaves < 8 && left != "66"; ++leaves)
            left = player.next<ZoResponse::PlayerLeft>("player_left").player;
        EXPECT_EQ(left, "66");
        expectServed();
    }

    /// Sends the start of one message of 1.2 GB, and of one web request as large.
    void sendGiantMessage()
    {
        DeafClient giant(server);
        giant.write(DeafClient::header(1'200'000'000));
        const QByteArray megabyte(1 << 20, 'g');
        int sent = 0;
        while (sent < 256 && giant.write(megabyte))
            ++sent;
        EXPECT_LT(sent, 256) << "a message past the game's bound is taken in";

        QTcpSocket upload;
        upload.connectToHost("127.0.0.1", static_cast<quint16>(server.restPort()));
        ASSERT_TRUE(upload.waitForConnected(5'000));
        upload.write("PATCH /usersession/5 HTTP/1.1\r\nContent-Length: 1200000000\r\n\r\n");
        for (sent = 0; sent < 256 && upload.state() == QAbstractSocket::ConnectedState; ++sent) {
            upload.write(megabyte);
            upload.waitForBytesWritten(10'000);
        }
        EXPECT_LT(sent, 256) << "a request past the game's bound is taken in";
        expectServed();
    }

    /// Opens that many connections to the port, sends each the opening given, and says nothing more on them.
    /// With an opening, it waits until the server has answered each or closed it.
    static std::vector<std::unique_ptr<QTcpSocket>> hold(int port, int count, const QByteArray& opening = {})
    {
        std::vector<std::unique_ptr<QTcpSocket>> idle(count);
        for (auto& connection : idle) {
            connection = std::make_unique<QTcpSocket>();
            QObject::connect(connection.get(), &QTcpSocket::connected, connection.get(),
                             [socket = connection.get(), opening] { socket->write(opening); });
            connection->connectToHost("127.0.0.1", static_cast<quint16>(port));
        }
        const bool allTried = QTest::qWaitFor(
            [&idle, &opening] {
                return std::ranges::all_of(idle, [&opening](const auto& connection) {
                    if (opening.isEmpty())
                        return connection->state() != QAbstractSocket::ConnectingState;
                    return connection->state() == QAbstractSocket::UnconnectedState ||
                           connection->bytesAvailable() > 0;
                });
            },
            20'000);
        EXPECT_TRUE(allTried);
        return idle;
    }

    /// Leaves more connections open to the web API than the server has files, and says nothing on them.
    void holdConnections()
    {
        const auto idle = hold(server.restPort(), DevServerProcess::kFiles + 100);
        expectServed();
    }

    /// Leaves more WebSockets open than the server has files, and says nothing on them past the handshake. A
    /// player who comes later is let in all the same.
    void holdSockets(int round)
    {
        const auto silent =
            hold(server.socketPort(), DevServerProcess::kFiles + 100,
                 "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        ProtocolClient newcomer(server, QString::number(500 + round));
        EXPECT_TRUE(newcomer.ask(ZoRequest::JoinStaticRoom{.room_name = "Venice"}).success);
        expectServed();
    }

    /// Sends the requests 100 at a time, fewer than the client holds at once, and returns their answers in
    /// order.
    std::vector<HttpReply> sendAll(const std::vector<HttpRequest>& requests)
    {
        std::vector<HttpReply> answers;
        for (std::size_t first = 0; first < requests.size(); first += 100) {
            std::vector<Pending<HttpReply>> replies;
            for (std::size_t index = first; index < std::min(first + 100, requests.size()); ++index)
                replies.push_back(http.send(requests[index]));
            waitUntil([&replies] { return std::ranges::all_of(replies, &Pending<HttpReply>::isComplete); });
            for (const auto& reply : replies)
                answers.push_back(reply.value());
        }
        return answers;
    }

    /// Signs in so many people with long names that everyone's list of friends, sent whole, would outgrow the
    /// game's bound on a reply, and sends one person many gifts and one player many messages. Each list that
    /// the game is sent keeps the newest.
    void fillLists(int round)
    {
        // Each character is six bytes of JSON.
        const QString longest(ShownText::kLongest, QChar(1));
        const QString base = QString("http://127.0.0.1:%1/").arg(server.restPort());
        constexpr int kPeople = 1'500;
        constexpr int kGifts = 150;
        std::vector<HttpRequest> requests;
        for (int person = 0; person < kPeople; ++person) {
            const QString name = QString("R%1 P%2 ").arg(round).arg(person) + longest;
            requests.push_back({.url = base + "graph/login?name=" + QUrl::toPercentEncoding(name)});
        }
        const QString receiver = QString::number(60'000 + round);
        const QString author = QString::number(70'000 + round);
        for (int entry = 0; entry < kGifts; ++entry) {
            const QString number = QString::number(entry);
            requests.push_back(
                {base + "creategift", "POST",
                 toJson(Gift{.giftname = number, .from_username = number, .giftto = receiver}).toUtf8(),
                 true});
            requests.push_back({base + "feedback", "POST",
                                toJson(FeedbackPayload{.userid = author, .message = number}).toUtf8(), true});
        }
        std::vector<HttpReply> answers = sendAll(requests);
        // The last of each comes after all the others.
        const QString last = QString::number(kGifts);
        answers.push_back(
            request("POST", "creategift",
                    toJson(Gift{.giftname = last, .from_username = last, .giftto = receiver}).toUtf8()));
        answers.push_back(
            request("POST", "feedback", toJson(FeedbackPayload{.userid = author, .message = last}).toUtf8()));
        EXPECT_TRUE(std::ranges::all_of(answers, &HttpReply::isSuccess));
        const auto first = fromJson<Friend>(answers.front().body);
        const auto newest = fromJson<Friend>(answers.at(kPeople - 1).body);
        ASSERT_TRUE(first && newest);

        // The first to sign in asks, so that the newest is among their friends.
        const HttpReply friends = request("GET", "graph/me/friends?access_token=" + first->id);
        EXPECT_TRUE(friends.isSuccess()) << friends.error.toStdString();
        EXPECT_TRUE(friends.body.contains(newest->id.toUtf8())) << "the newest friend is left out";

        // Oldest first, as they came, and the newest among them.
        const auto gifts =
            fromJson<WebReplyHeader<QList<GiftsPayload>>>(request("GET", "sendgift/9/" + receiver).body);
        const auto history = fromJson<WebReplyHeader<QList<FeedbackPayload>>>(
            request("GET", "feedbackhistory/9/" + author).body);
        ASSERT_TRUE(gifts && history);
        EXPECT_LT(gifts->payload.size(), kGifts) << "every gift is sent at once";
        EXPECT_LT(history->payload.size(), kGifts) << "every message is sent at once";
        EXPECT_EQ(gifts->payload.value(gifts->payload.size() - 1).giftname, last);
        EXPECT_EQ(history->payload.value(history->payload.size() - 1).message, last);
        expectServed();
    }

    /// Two uploads whose statistics are, together, larger than the game's bound on a reply, and two players
    /// at the table whose social ids are.
    void sendHugeTexts(int round)
    {
        const QString huge(9'000'000, '{');
        for (int account = 0; account < 2; ++account) {
            const UserSession session{{.username = "Huge", .userstats = huge, .balance = "1"}, {}};
            const QByteArray body = toJson(session).toUtf8();
            const QString id = QString::number(7000 + 2 * round + account);
            EXPECT_TRUE(sendBare("PATCH /usersession/" + id.toUtf8() + " HTTP/1.1\r\nContent-Length: " +
                                 QByteArray::number(body.size()) + "\r\n\r\n" + body)
                            .startsWith("HTTP/1.1 200"));
        }
        std::list<ProtocolClient> strangers;
        for (const char* id : {"88", "89"}) {
            ProtocolClient& stranger = strangers.emplace_back(server, id, huge);
            stranger.ask(ZoRequest::JoinStaticRoom{.room_name = "Lisbon"});
        }
        expectServed();
    }

    /// Asks for 40 clips at once, and leaves half of them before they come.
    void askForSpeech(int round)
    {
        std::vector<std::unique_ptr<QTcpSocket>> listeners(40);
        for (std::size_t index = 0; index < listeners.size(); ++index) {
            auto& listener = listeners[index] = std::make_unique<QTcpSocket>();
            listener->connectToHost("127.0.0.1", static_cast<quint16>(server.restPort()));
            listener->waitForConnected(5'000);
            const QString text =
                QString("Round %1, clip %2: the banker wins. ").arg(round).arg(index).repeated(6);
            listener->write("GET /translate_tts?tl=en-US&q=" + QUrl::toPercentEncoding(text) +
                            " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            listener->waitForBytesWritten(5'000);
        }
        for (std::size_t index = 0; index < listeners.size(); index += 2)
            listeners[index]->abort();
        expectServed();
    }

    DevServerProcess server{{"--speed", "10"}};
    DesktopHttp http;
    ProtocolClient player{server, "1"};
    qint64 baseline = 0;
};

TEST_F(HostileClients, NoOneStopsTheServerForTheOthers)
{
    const int rounds = LongRun::length(1);
    const Deadline deadline(server, 120s * rounds);
    // The test itself holds more connections than a usual desktop lets it.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    ASSERT_TRUE(request("PATCH", "usersession/1",
                        toJson(UserSession{{.username = "P1", .balance = "8000"}, {}}).toUtf8())
                    .isSuccess());
    ASSERT_TRUE(player.ask(ZoRequest::JoinStaticRoom{.room_name = "Lisbon"}).success);
    baseline = server.residentBytes();
    expectServed();

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        flood();
        sendGiantMessage();
        holdConnections();
        holdSockets(round);
        fillLists(round);
        sendHugeTexts(round);
        askForSpeech(round);
    }

    QTcpSocket silent;
    silent.connectToHost("127.0.0.1", static_cast<quint16>(server.restPort()));
    EXPECT_TRUE(QTest::qWaitFor([&silent] { return silent.state() == QAbstractSocket::UnconnectedState; },
                                std::chrono::milliseconds(kIdleWait).count()))
        << "an idle web connection stays open";
    expectServed();
}

TEST_F(HostileClients, AServerOutOfFilesTakesConnectionsOnceSomeAreFree)
{
    // Fewer files than the connections that the server lets be open.
    DevServerProcess cramped({}, 200);
    const auto idle = hold(cramped.restPort(), 300);
    const QString url = QString("http://127.0.0.1:%1/userleaderboard/9/1").arg(cramped.restPort());
    const auto board = http.get(url);
    EXPECT_TRUE(QTest::qWaitFor([&board] { return board.isComplete(); }, 5'000)) << "a newcomer waits while the server is out of files";
    EXPECT_TRUE(board.isComplete() && board.value().isSuccess());
}

} // namespace
