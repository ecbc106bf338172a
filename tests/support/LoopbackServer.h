#pragma once

#include <QTcpServer>

#include <functional>

class QTcpSocket;

/// A bare TCP server on this machine, through which a test says whatever it likes to a real client.
class LoopbackServer {
public:
    LoopbackServer();

    quint16 port() const { return server_.serverPort(); }
    bool hasClientWaiting() const { return server_.hasPendingConnections(); }

    /// Waits for the next client.
    QTcpSocket& accept();

    /// Waits until what the client has sent contains the text, and returns all of it.
    static QByteArray readUntil(QTcpSocket& client, const QByteArray& text);

    /// A port of this machine where nobody listens, which refuses every connection.
    static quint16 closedPort();

private:
    QTcpServer server_;
};

/// Handles events until the condition holds. Throws when it plainly never will.
void waitUntil(const std::function<bool()>& condition);
