/*
 * This is the main thread's side of the server connection, while SocketWorkers does the blocking
 * work on its own threads. Each frame first checks the connection for silence and then hands the
 * received messages to ServerResponseHandler. Outgoing records become marked bytes in the workers'
 * queue. Connecting, reconnecting and disconnecting all come down to replacing the workers'
 * socket, which aborts the old one.
 */
#include "core/socket/CoreSocket.h"

#include "core/profile/DateText.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/ServerResponseHandler.h"
#include "core/socket/SocketWorkers.h"
#include "engine/GameTime.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/Platform.h"
#include "platform/WebSocket.h"

namespace {

constexpr double kSecondsToConnect = 10;

QString serverAddress(const Configuration& config)
{
    return QStringLiteral("ws://%1:%2").arg(config.socketHost).arg(config.socketPort);
}

bool isIn(WebSocket::State state, const std::shared_ptr<WebSocket>& socket)
{
    return socket && socket->state() == state;
}

} // namespace

CoreSocket::CoreSocket(Component* parent)
    : Component(parent), server(serverAddress(Platform::get().config)),
      workers_(std::make_unique<SocketWorkers>())
{
    instance = this;
    platformLog(Platform::get().network->hostName());
    platformLog("My IP Address is :" + Platform::get().network->ownAddress());
    connect(&Scenes::director(), &SceneDirector::sceneLeaving, this, &ServerResponseHandler::ClearResponse);
}

CoreSocket::~CoreSocket()
{
    // This ends the subscriptions of every owner, as no more messages are handed out once the
    // socket component is gone.
    ServerResponseHandler::ClearResponse();
}

void CoreSocket::onStart()
{
    if (CheckNetwork())
        CreateAndConnectSocket();
}

void CoreSocket::onFrame(double /*deltaSeconds*/)
{
    watchForSilence();
    for (const auto& [text, type] : workers_->takeReceived()) {
        // A missing type marks text that could not be read as an event and is logged, cut to 200
        // characters. A type that was read but is empty is skipped without a log.
        if (!type)
            TAV_GameVar::LogString("Dropped a message that is not a JSON event: " + text.left(200));
        else if (!type->isEmpty())
            ServerResponseHandler::DeserializeAndBroadcastResponse(text, *type);
    }
}

void CoreSocket::watchForSilence()
{
    const std::shared_ptr<WebSocket> current = workers_->socket();
    if (!isIn(WebSocket::State::Open, current)) {
        hearing_ = {};
        return;
    }
    // Counted from the first ping rather than from the last news, so that frames held up by a long load
    // never cut a connection that nobody has asked.
    const double now = GameTime::realElapsed();
    const quint64 heard = current->heard();
    // A different socket or a changed count is news and starts the record afresh. The initializer
    // leaves pingedAt empty, which ends the wait for an answer.
    if (hearing_.socket.lock() != current || heard != hearing_.heard)
        hearing_ = {.socket = current, .heard = heard, .lastNewsAt = now, .lastPingAt = now};

    // With the last news at 100 s, pings go out at about 105, 110 and 115 s. If nothing is heard,
    // the connection is cut at 120 s, 15 s after the first ping.
    if (hearing_.pingedAt && now - *hearing_.pingedAt >= kSecondsToAnswerPing) {
        TAV_GameVar::LogString(QStringLiteral("core socket :silent for %1 s").arg(now - hearing_.lastNewsAt));
        hearing_ = {};
        current->abort();
    } else if (now - hearing_.lastPingAt >= kSecondsBeforePing) {
        hearing_.lastPingAt = now;
        // The time of the first unanswered ping is kept. Were it renewed with each ping, every 5
        // s, the 15 s limit would never be reached.
        hearing_.pingedAt = hearing_.pingedAt.value_or(now);
        current->ping();
    }
}

void CoreSocket::onQuit()
{
    DesconnectAtDestroy();
}

void CoreSocket::enqueue(const QString& json, const char* recordName)
{
    const QByteArray message = json.toUtf8() + ZoRequest::EofMarker;
    platformLog(
        QStringLiteral("Message to queue for send: %1, message: %2").arg(message.size()).arg(recordName));
    // With no socket component the message is logged but dropped.
    if (instance)
        instance->workers_->queueForSend(message);
}

void CoreSocket::waitUntilSent()
{
    workers_->waitUntilSent();
}

bool CoreSocket::CheckNetwork()
{
    return Platform::get().network->isReachable();
}

bool CoreSocket::IsConnectionOpen() const
{
    return isIn(WebSocket::State::Open, workers_->socket());
}

bool CoreSocket::IsConnecting() const
{
    return isIn(WebSocket::State::Connecting, workers_->socket());
}

void CoreSocket::CreateAndConnectSocket()
{
    connectStartedAt_ = GameTime::realElapsed();
    // The old connection is aborted as the new one takes its place, so that what waits for a connection
    // to open goes on to wait for this one.
    workers_->replaceSocket(Platform::get().sockets->connect(server));
}

void CoreSocket::connectUnlessConnecting()
{
    // In this order, because the connection may open between the two looks at it.
    const bool isPending = IsConnecting() && GameTime::realElapsed() - connectStartedAt_ < kSecondsToConnect;
    // An attempt begun 4 s ago is left to go on, while one still connecting after 10 s is
    // replaced.
    if (!isPending && !IsConnectionOpen())
        CreateAndConnectSocket();
}

void CoreSocket::DisconnectSocket()
{
    // Only a deliberate disconnect clears this flag; quitting and DestroyCoreSocket leave it as it
    // is.
    TAV_GameVar::PlayerInfoSet = false;
    DesconnectAtDestroy();
}

void CoreSocket::DesconnectAtDestroy()
{
    // A null socket aborts the current one but leaves the workers running, so a later connect can
    // still use them.
    workers_->replaceSocket(nullptr);
}

void CoreSocket::DestroyCoreSocket()
{
    DesconnectAtDestroy();
    destroy();
}

QString CoreSocket::serverIdOrTemporary()
{
    return LocalPlayer::_serverID.isEmpty() ? QString::number(Random::range(10'000, 100'000))
                                            : LocalPlayer::_serverID;
}

ZoRequest::SetPlayerInfo CoreSocket::playerInfo()
{
    LocalPlayer::noteBalanceReported();
    // The held social id is sent only while the login is live; otherwise the field is empty.
    return {.server_id = serverIdOrTemporary(),
            .facebook_id = LocalPlayer::isLoggedIn() ? LocalPlayer::_facebookID : QString(),
            .name = LocalPlayer::_name,
            .balance = LocalPlayer::_balance,
            .level = LocalPlayer::_level,
            .avatar_id = LocalPlayer::_avatarindex};
}

void CoreSocket::SendPlayerInfo(const PlayerInfoSending& sending)
{
    // A missing instance counts as a closed socket. With whileClosed the test is skipped and the
    // record goes on to the queue.
    if (!sending.whileClosed && !(instance && instance->IsConnectionOpen()))
        return;
    ZoRequest::SetPlayerInfo record = playerInfo();
    // This overwrites the number that playerInfo may have drawn, so a profile without a server id
    // sends an empty one.
    if (!sending.temporaryId)
        record.server_id = LocalPlayer::_serverID;
    if (sending.timestamp) {
        record.timestamp = *sending.timestamp;
    } else {
        record.timestamp = DateText::writeWallTime(GameTime::now());
        TAV_GameVar::LogString("core socket send info: " + record.timestamp);
        platformLog("core socket send info: 2 :" + record.timestamp);
    }
    Send(record);
}
