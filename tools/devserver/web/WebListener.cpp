/*
 * Takes each new socket under a single-shot timer and hands it to the server as a pending
 * connection. Bytes in either direction restart the timer, and its end aborts the socket. Arriving
 * bytes add to a count that written bytes set back to zero. `open_` ties sockets to both until
 * they are aborted as the idlest or destroyed.
 */
#include "devserver/web/WebListener.h"

#include <QTcpSocket>
#include <QTimer>

void WebListener::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (open_.size() >= kMostConnections)
        closeTheIdlest();

    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(kIdleLimit);
    idle->callOnTimeout(socket, &QTcpSocket::abort);
    idle->start();
    open_.insert(socket, {idle});
    // Before the server's own, which reads what has come.
    connect(socket, &QIODevice::readyRead, this, [this, socket] {
        if (const auto connection = open_.find(socket); connection != open_.end()) {
            connection->idle->start();
            connection->unanswered += socket->bytesAvailable();
            // Once the server has read what came, which it is about to.
            if (connection->unanswered > kLargestRequest)
                QMetaObject::invokeMethod(socket, &QTcpSocket::abort, Qt::QueuedConnection);
        }
    });
    connect(socket, &QIODevice::bytesWritten, this, [this, socket] {
        if (const auto connection = open_.find(socket); connection != open_.end()) {
            connection->idle->start();
            connection->unanswered = 0;
        }
    });
    // A socket emits `destroyed` before it deletes its children, so the entry goes before the
    // timer it points to.
    connect(socket, &QObject::destroyed, this, [this, socket] { open_.remove(socket); });
    addPendingConnection(socket);
}

void WebListener::closeTheIdlest()
{
    QTcpSocket* idlest = nullptr;
    // The timers share one interval, so least time left means longest idle: 2 s left loses to 7 s.
    for (auto connection = open_.cbegin(); connection != open_.cend(); ++connection) {
        if (idlest == nullptr ||
            connection.value().idle->remainingTime() < open_.value(idlest).idle->remainingTime())
            idlest = connection.key();
    }
    // It is forgotten now, and deleted by the server once it has closed.
    open_.remove(idlest);
    idlest->abort();
}
