// Prints socket.burst: the time in which 10,000 messages reach a handler in order, over the time that a bare
// QWebSocket takes to receive and parse the same messages.

#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/DesktopWebSockets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <nlohmann/json.hpp>

#include <future>

namespace {

// Each burst numbers its bets from 1 up to this in bet_value, so one number serves both as the
// count and as the check of order.
constexpr int kMessages = 10'000;
// Odd, so that one sorted ratio lies exactly in the middle: index 4 of 0 to 8.
constexpr int kRuns = 9;

/// Answers any message with the whole burst.
void serveBursts(std::promise<quint16>& port)
{
    // The texts are made once, before the port is handed over, so that making them never falls
    // within a timed burst.
    QStringList burst;
    const ZoResponse::ServerPlayer player{"1009", "1009", 125'000, "", "Guest1009", 7, "1009", 2};
    for (int number = 1; number <= kMessages; ++number)
        burst << ZoResponse::eventText("player_bet", ZoResponse::BaccaratBet{{}, player, "playerp", number});

    QWebSocketServer server("burst", QWebSocketServer::NonSecureMode);
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        QWebSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QWebSocket::textMessageReceived, [&burst, client] {
            for (const QString& message : std::as_const(burst))
                client->sendTextMessage(message);
        });
    });
    // No port is given, so the system picks a free one. The number is known only after this call,
    // which is why it travels back through the promise.
    server.listen(QHostAddress::LocalHost);
    port.set_value(server.serverPort());
    QEventLoop().exec();
}

/// Counts bets as they come, and times a burst of them.
class Stopwatch : public QObject {
public:
    // Both the bare socket and the game's handler end up here. After 3 bets only number 4 passes,
    // so a gap, a repeat or a swap ends the program. The last number quits the loop in which
    // time() waits.
    void count(qint64 number)
    {
        if (number != ++received_)
            qFatal("a message was lost or came out of order");
        if (received_ == kMessages)
            loop_.quit();
    }

    void onBet(const ZoResponse::BaccaratBet& bet) { count(bet.bet_value); }

    // Starts again from 0 because every burst starts again from 1. The result is in nanoseconds,
    // which cancel out in the ratio.
    double time(const std::function<void()>& askForBurst)
    {
        received_ = 0;
        QElapsedTimer timer;
        timer.start();
        askForBurst();
        loop_.exec();
        return static_cast<double>(timer.nsecsElapsed());
    }

private:
    QEventLoop loop_;
    qint64 received_ = 0;
};

struct SocketOnlyPlatform : Platform {
    explicit SocketOnlyPlatform(quint16 port)
    {
        config.useLocalServer(0, port);
        network = std::make_unique<DesktopNetwork>();
        sockets = std::make_unique<DesktopWebSockets>();
    }
};

double medianRatio(quint16 port)
{
    Stopwatch stopwatch;
    // Made before the engine and the client, and so destroyed after them.
    const SocketOnlyPlatform platform(port);
    SystemClock clock;
    Engine engine(clock, 1);
    CoreSocket client(&engine.root());
    ServerResponseHandler::SubscribeResponse("player_bet", &stopwatch, &Stopwatch::onBet);
    // Far more often than the game's frames, so that the wait for a frame is not what is measured.
    QTimer frames;
    frames.callOnTimeout([&engine] { engine.runFrame(0.001); });
    frames.start(1);

    QWebSocket bare;
    QObject::connect(&bare, &QWebSocket::textMessageReceived, [&stopwatch](const QString& text) {
        // Parsing belongs to the floor, so the ratio shows what the game adds on top of it.
        stopwatch.count(nlohmann::json::parse(text.toStdString()).at("bet_value").get<qint64>());
    });
    bare.open(QUrl(client.server));
    // Both connections must be open before the first burst, or the time to connect would count as
    // delivery.
    while (bare.state() != QAbstractSocket::ConnectedState || !client.IsConnectionOpen())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    std::array<double, kRuns> ratios{};
    // Each ratio sets two bursts that run back to back against each other, so that a slow spell of
    // the machine tends to weigh on both.
    for (double& ratio : ratios) {
        const double floor = stopwatch.time([&bare] { bare.sendTextMessage("burst"); });
        ratio = stopwatch.time([] { CoreSocket::Send(ZoRequest::DynamicRequest{"burst"}); }) / floor;
    }
    std::ranges::sort(ratios);
    return ratios[kRuns / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    std::promise<quint16> port;
    std::future<quint16> listening = port.get_future();
    const std::unique_ptr<QThread> server(QThread::create([&port] { serveBursts(port); }));
    server->start();
    // get() blocks until the server thread has called listen() and passed on its port.
    std::printf("socket.burst %.2f\n", medianRatio(listening.get()));
}
