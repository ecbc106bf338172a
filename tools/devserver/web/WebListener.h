#pragma once

#include <QHash>
#include <QTcpServer>

#include <chrono>

class QTimer;

/// Takes the web API's connections, so that no one client's use of them stops the others. A connection that
/// moves no bytes for `kIdleLimit` is closed, and so is the one idle longest when `kMostConnections` are open
/// and another comes, so that idle ones never use up the server's files. One that sends more than
/// `kLargestRequest` before it is answered is closed too, since the server holds a whole request.
class WebListener : public QTcpServer {
public:
    static constexpr std::chrono::seconds kIdleLimit{10};
    static constexpr qsizetype kMostConnections = 256;
    /// The game's own bound on a reply.
    static constexpr qint64 kLargestRequest = qint64{16} << 20;

    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection {
        /// Restarts at each byte that the connection moves.
        QTimer* idle;
        qint64 unanswered = 0;
    };

    void closeTheIdlest();

    QHash<QTcpSocket*, Connection> open_;
};
