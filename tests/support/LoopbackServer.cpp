/*
 * Listens on the loopback address and turns socket events into blocking waits that keep the event
 * loop running.
 */
#include "support/LoopbackServer.h"

#include <QTcpSocket>
#include <QTest>

#include <stdexcept>

LoopbackServer::LoopbackServer()
{
    server_.listen(QHostAddress::LocalHost);
}

QTcpSocket& LoopbackServer::accept()
{
    waitUntil([this] { return hasClientWaiting(); });
    return *server_.nextPendingConnection();
}

QByteArray LoopbackServer::readUntil(QTcpSocket& client, const QByteArray& text)
{
    QByteArray bytes;
    // Bytes add up across polls, so a text split between reads is still found.
    waitUntil([&] { return bytes.append(client.readAll()).contains(text); });
    return bytes;
}

quint16 LoopbackServer::closedPort()
{
    // The listener closes on return, which leaves nobody on its port.
    QTcpServer listening;
    listening.listen(QHostAddress::LocalHost);
    return listening.serverPort();
}

void waitUntil(const std::function<bool()>& condition)
{
    constexpr int kPatienceMs = 60'000;
    if (!QTest::qWaitFor(condition, kPatienceMs))
        throw std::runtime_error("waited for something that never happened");
}
