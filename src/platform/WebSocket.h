#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

/// One WebSocket connection, never reused. Any thread may call it; closing ends every call that blocks.
class WebSocket {
public:
    enum class State { Connecting, Open, Closed };

    virtual ~WebSocket() = default;

    virtual State state() const = 0;

    /// Why the connection closed.
    virtual QString error() const = 0;

    /// Blocks while connecting, and tells whether the connect succeeded.
    virtual bool waitUntilOpen() = 0;

    /// Blocks until the text has left as one message. Fails at once unless the connection is open.
    virtual bool send(const QByteArray& utf8) = 0;

    /// Blocks for the next whole message; a binary one gives an empty text. Gives nothing once the
    /// connection is closed and all that came before has been read.
    virtual std::optional<QString> receive() = 0;

    /// Asks the server for a pong, and returns at once. Does nothing unless the connection is open.
    virtual void ping() = 0;

    /// How many messages and pongs have arrived so far: while it grows, the server is alive.
    virtual quint64 heard() const = 0;

    /// Closes at once, dropping whatever is unsent or unread.
    virtual void abort() = 0;
};

/// Opens WebSocket connections.
class WebSockets {
public:
    virtual ~WebSockets() = default;

    /// Returns at once, with the connect under way.
    virtual std::shared_ptr<WebSocket> connect(const QString& url) = 0;
};
