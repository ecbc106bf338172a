#pragma once

#include <QHash>
#include <QTcpServer>

#include <chrono>

class QTimer;

/// Takes the web API's connections, so that idle ones never use up the files that serve the others: one that
/// moves no bytes for `kIdleLimit` is closed, and so is the one idle longest when `kMostConnections` are open
/// and another comes.
class WebListener : public QTcpServer {
public:
    static constexpr std::chrono::seconds kIdleLimit{10};
    static constexpr qsizetype kMostConnections = 256;

    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void closeTheIdlest();

    /// Each open connection and the timer that closes it, which restarts at each byte it moves.
    QHash<QTcpSocket*, QTimer*> open_;
};
