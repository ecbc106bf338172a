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
    const auto moved = [idle] { idle->start(); };
    connect(socket, &QIODevice::readyRead, idle, moved);
    connect(socket, &QIODevice::bytesWritten, idle, moved);
    connect(socket, &QObject::destroyed, this, [this, socket] { open_.remove(socket); });
    idle->start();
    open_.insert(socket, idle);
    addPendingConnection(socket);
}

void WebListener::closeTheIdlest()
{
    QTcpSocket* idlest = nullptr;
    for (auto connection = open_.cbegin(); connection != open_.cend(); ++connection) {
        if (idlest == nullptr || connection.value()->remainingTime() < open_.value(idlest)->remainingTime())
            idlest = connection.key();
    }
    // It is forgotten now, and deleted by the server once it has closed.
    open_.remove(idlest);
    idlest->abort();
}
