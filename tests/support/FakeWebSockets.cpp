/*
 * Plays the game server's end of each connection in memory, while the client's workers send and
 * receive through it. Every connect adds a Connection to the list; the last one is current, and
 * feeding, silencing and dropping act on it alone. Earlier ones stay listed so that takeSent can
 * still collect what went out on them. Connecting, opening, dropping and collecting first let
 * pending sends finish.
 */
#include "support/FakeWebSockets.h"

#include "core/socket/CoreSocket.h"
#include "platform/SocketChannel.h"

#include <gtest/gtest.h>

class FakeWebSockets::Connection : public SocketChannel {
public:
    using SocketChannel::reportClosed;
    using SocketChannel::reportOpen;

    bool send(const QByteArray& utf8) override
    {
        const std::scoped_lock lock(mutex_);
        if (state_ == State::Open)
            sent_.append(QString::fromUtf8(utf8));
        return state_ == State::Open;
    }

    /// Answered at once, unless the connection has gone silent.
    void ping() override
    {
        {
            const std::scoped_lock lock(mutex_);
            ++pings_;
            if (isSilent_)
                return;
        }
        // The lock is released by now, so reportPong runs without mutex_ held.
        reportPong();
    }

    void goSilent()
    {
        const std::scoped_lock lock(mutex_);
        isSilent_ = true;
    }

    int pings() const
    {
        const std::scoped_lock lock(mutex_);
        return pings_;
    }

    std::optional<QString> receive() override
    {
        {
            const std::scoped_lock lock(mutex_);
            ++receiveCalls_;
            changed_.notify_all();
        }
        return SocketChannel::receive();
    }

    /// Returns once the receive worker has come back for the message after this one.
    void deliver(const QString& text)
    {
        reportMessage(text);
        std::unique_lock lock(mutex_);
        ++delivered_;
        // A receive call beyond the number delivered means the worker has dealt with the message:
        // after the first one, delivered_ is 1 and the second call ends the wait. A closed
        // connection ends it too, since the worker may never come back.
        changed_.wait(lock, [this] { return receiveCalls_ > delivered_ || state_ != State::Open; });
    }

    QStringList takeSent()
    {
        const std::scoped_lock lock(mutex_);
        return std::exchange(sent_, {});
    }

private:
    QStringList sent_;
    bool isSilent_ = false;
    int pings_ = 0;
    int receiveCalls_ = 0;
    int delivered_ = 0;
};

namespace {

/// Keeps a change of connection from racing with what the game sent before it.
void letSendsFinish()
{
    if (CoreSocket::instance)
        CoreSocket::instance->waitUntilSent();
}

} // namespace

std::shared_ptr<WebSocket> FakeWebSockets::connect(const QString& url)
{
    letSendsFinish();
    connects.append(url);
    const auto connection = connections_.emplace_back(std::make_shared<Connection>());
    // Stall reports nothing, so the connection waits for finishConnecting or drop.
    if (mode == Mode::Accept)
        connection->reportOpen();
    else if (mode == Mode::Refuse)
        connection->reportClosed("Connection refused");
    return connection;
}

void FakeWebSockets::feed(const QString& text)
{
    ASSERT_TRUE(!connections_.empty() && connections_.back()->state() == WebSocket::State::Open)
        << "No socket is open for " << text.left(200).toStdString();
    connections_.back()->deliver(text);
}

QStringList FakeWebSockets::takeSent(const QString& type)
{
    letSendsFinish();
    QStringList sent;
    for (const auto& connection : connections_)
        sent += connection->takeSent();
    for (QString& text : sent) {
        EXPECT_TRUE(text.endsWith(ZoRequest::EofMarker)) << text.toStdString();
        text.chop(qstrlen(ZoRequest::EofMarker));
    }
    // The closing quote keeps a longer event name with the same beginning from matching. The type
    // must be the first key.
    const QString opening = R"({"type":")" + type + '"';
    // Everything was taken above, so messages of other types are gone for later calls as well.
    sent.removeIf([&](const QString& text) { return !type.isEmpty() && !text.startsWith(opening); });
    return sent;
}

void FakeWebSockets::finishConnecting()
{
    letSendsFinish();
    connections_.back()->reportOpen();
}

void FakeWebSockets::goSilent()
{
    connections_.back()->goSilent();
}

int FakeWebSockets::pings() const
{
    return connections_.empty() ? 0 : connections_.back()->pings();
}

void FakeWebSockets::drop()
{
    letSendsFinish();
    connections_.back()->reportClosed("The server closed the connection");
}
