#pragma once

#include "core/socket/ZoRequest.h"
#include "engine/Component.h"

#include <QMetaType>
#include <QPointer>

#include <memory>
#include <optional>

class SocketWorkers;
class WebSocket;

/// What differs between the screens that send the player record.
struct PlayerInfoSending {
    /// The stamp that the server echoes; by default the wall time at which the record is sent.
    std::optional<QString> timestamp;
    /// While the profile has no server id, the record carries a five-digit number drawn for it, or none.
    bool temporaryId = true;
    /// Whether a record is queued while the socket is not open, to wait for a connection still being made.
    bool whileClosed = false;
};

/// The one client of the game server's socket. Each frame it hands what has arrived to
/// ServerResponseHandler. It never reconnects or sends again by itself: the screens do that. A connection
/// that falls silent is pinged, and cut once a ping has gone unanswered for too long, so that the screens
/// see it lost as if the server had closed it.
class CoreSocket : public Component {
    Q_OBJECT

public:
    /// Real seconds of silence after which the server is pinged.
    static constexpr double kSecondsBeforePing = 5;
    /// Real seconds that a ping may go unanswered, with nothing else heard, before the connection is cut.
    static constexpr double kSecondsToAnswerPing = 15;

    static inline QPointer<CoreSocket> instance;

    explicit CoreSocket(Component* parent);
    ~CoreSocket() override;

    /// Queues a ZoRequest record and returns at once. What is queued before the first connection opens waits
    /// for it, and so does what is queued while a later one is being made; otherwise a message is lost when
    /// the socket is not open.
    template <typename Request>
    static void Send(const Request& request)
    {
        enqueue(toJson(request), QMetaType::fromType<Request>().name());
    }

    /// Whether the device reports a network.
    static bool CheckNetwork();

    /// The profile's server id; while it has none, a five-digit number drawn anew at every call.
    static QString serverIdOrTemporary();

    /// The player record under that id, without a time stamp. Each is sent, so the server then knows of
    /// every chip paid so far.
    static ZoRequest::SetPlayerInfo playerInfo();

    bool IsConnectionOpen() const;
    bool IsConnecting() const;

    /// Drops the current connection, even one still being set up, and starts a new one.
    void CreateAndConnectSocket();

    /// The same, unless the socket is open or has been connecting for less than 10 s.
    void connectUnlessConnecting();

    void DisconnectSocket();

    /// The one sender of the player record: by default stamped, and only while the socket is open.
    static void SendPlayerInfo(const PlayerInfoSending& sending = {});

    void DestroyCoreSocket();

    /// Blocks until the send worker has nothing that it could send yet. For tests; the game never waits.
    void waitUntilSent();

    const QString server;

private:
    static void enqueue(const QString& json, const char* recordName);

    void onStart() override;
    void onQuit() override;
    void onFrame(double deltaSeconds) override;
    void DesconnectAtDestroy();
    void watchForSilence();

    /// What the open connection has told lately.
    struct Hearing {
        std::weak_ptr<WebSocket> socket;
        quint64 heard = 0;
        double lastNewsAt = 0;
        /// The first ping since the last news.
        std::optional<double> pingedAt;
        double lastPingAt = 0;
    };

    std::unique_ptr<SocketWorkers> workers_;
    double connectStartedAt_ = 0;
    Hearing hearing_;
};
