#pragma once

#include "core/socket/ZoResponse.h"
#include "platform/WebSocket.h"

#include <QStringList>

#include <vector>

/// The game server's socket. The client's real workers run against it, and each call here waits for them,
/// so tests need no sleeps.
class FakeWebSockets : public WebSockets {
public:
    enum class Mode { Accept, Refuse, Stall };

    std::shared_ptr<WebSocket> connect(const QString& url) override;

    /// Delivers one message, which the game handles in its next frame. Fails the test unless a socket is
    /// open.
    void feed(const QString& text);

    /// The same for a ZoResponse record under an event's name.
    template <typename Response>
    void feed(const QString& type, const Response& record)
    {
        feed(ZoResponse::eventText(type, record));
    }

    /// What the game has sent since the last call, without the end markers; only one event's if it is named.
    QStringList takeSent(const QString& type = {});

    /// Opens a connection that was stalled.
    void finishConnecting();

    /// The current connection stays open but answers nothing from now on, pings included, as when the
    /// network drops without closing it. Feed nothing more on it.
    void goSilent();

    /// How many pings the game has sent on the current connection.
    int pings() const;

    /// Closes the current connection from the server's side.
    void drop();

    /// What becomes of the next connects.
    Mode mode = Mode::Accept;
    QStringList connects;

private:
    class Connection;

    std::vector<std::shared_ptr<Connection>> connections_;
};
