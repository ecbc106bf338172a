/*
 * Stands between games and the server's socket, passing bytes both ways, and can hold back the
 * server's first answers, drop all traffic or cut the connections. A relay with its listener and
 * links lives on a thread of its own, so traffic flows on while the test is busy. The public
 * methods run their work on that thread and wait for the result, so sockets are not touched from
 * two threads.
 */
#include "journeys/SlowSocketProxy.h"

#include "journeys/Processes.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

/// One game's connection, and the proxy's own to the server for it.
class Link : public QObject {
public:
    // A child of the game's socket, so it is deleted along with it.
    Link(QTcpSocket* game, quint16 serverPort, std::chrono::milliseconds delay) : QObject(game), game_(game)
    {
        connect(game, &QTcpSocket::readyRead, this, [this] {
            const QByteArray bytes = game_->readAll();
            if (!isSilent_)
                server_.write(bytes);
        });
        connect(&server_, &QTcpSocket::readyRead, this, [this] {
            const QByteArray bytes = server_.readAll();
            // Bytes are still read when silent, but thrown away.
            if (!isSilent_)
                held_ += bytes;
            passOnIfDue();
        });
        connect(game, &QTcpSocket::disconnected, this, &Link::cut);
        connect(&server_, &QTcpSocket::disconnected, this, &Link::cut);
        // Until the delay is over, the server's answers gather in held_. They then leave in one
        // piece, and later ones pass at once.
        QTimer::singleShot(delay, this, [this] {
            isDue_ = true;
            passOnIfDue();
        });
        // What the game sends meanwhile waits in the socket until the server has answered the connect.
        server_.connectToHost(QHostAddress::LocalHost, serverPort);
    }

    bool isUp() const { return !isCut_; }

    /// From now on drops whatever either side says, and keeps both connections open.
    void silence()
    {
        isSilent_ = true;
        held_.clear();
    }

    void cut()
    {
        // Aborting a socket can report a disconnect, which leads back here. The flag makes the
        // second call do nothing.
        if (std::exchange(isCut_, true))
            return;
        server_.abort();
        game_->abort();
        // Deferred, because this may run inside a signal of that very socket. It takes the link
        // with it, and the relay's pointer becomes null.
        game_->deleteLater();
    }

private:
    void passOnIfDue()
    {
        if (isDue_ && !isCut_)
            game_->write(std::exchange(held_, {}));
    }

    QTcpSocket* game_;
    QTcpSocket server_{this};
    QByteArray held_;
    bool isDue_ = false;
    bool isCut_ = false;
    bool isSilent_ = false;
};

} // namespace

class SlowSocketProxy::Relay : public QObject {
public:
    explicit Relay(quint16 serverPort) : serverPort_(serverPort)
    {
        connect(&listener_, &QTcpServer::newConnection, this, &Relay::accept);
    }

    /// The port, or 0 when it cannot listen.
    quint16 listen()
    {
        // With no port given, the system picks a free one.
        listener_.listen(QHostAddress::LocalHost);
        return listener_.serverPort();
    }

    void setDelay(std::chrono::milliseconds delay) { delay_ = delay; }

    void cutAll()
    {
        for (Link* link : links_) {
            if (link)
                link->cut();
        }
    }

    void silenceAll()
    {
        // Connections accepted later are not silenced.
        for (Link* link : links_) {
            if (link)
                link->silence();
        }
    }

    void close()
    {
        listener_.close();
        cutAll();
    }

    // Counts the cut connections too, since their null pointers stay in the list.
    int made() const { return static_cast<int>(links_.size()); }
    int open() const
    {
        return static_cast<int>(
            std::ranges::count_if(links_, [](const QPointer<Link>& link) { return link && link->isUp(); }));
    }

private:
    void accept()
    {
        // One signal may stand for several waiting connections, so all are taken.
        while (QTcpSocket* game = listener_.nextPendingConnection())
            links_.append(new Link(game, serverPort_, delay_));
    }

    quint16 serverPort_;
    std::chrono::milliseconds delay_{0};
    QTcpServer listener_{this};
    QList<QPointer<Link>> links_;
};

// Runs the work on the relay's thread and blocks until it is done. Calling it from that thread
// would deadlock, and the work must return a value, hence the "return true" in those that have
// none.
template <typename Work>
auto SlowSocketProxy::onRelay(Work work)
{
    std::invoke_result_t<Work> result{};
    QMetaObject::invokeMethod(
        relay_, [&] { result = work(); }, Qt::BlockingQueuedConnection);
    return result;
}

SlowSocketProxy::SlowSocketProxy(const DevServerProcess& server)
    : thread_(std::make_unique<QThread>()), relay_(new Relay(static_cast<quint16>(server.socketPort())))
{
    // The listener is the relay's child and so moves along. The thread must be running before the
    // first onRelay(), or that would wait forever.
    relay_->moveToThread(thread_.get());
    thread_->start();
    port_ = onRelay([this] { return relay_->listen(); });
    if (port_ == 0)
        throw std::runtime_error("the proxy cannot listen");
}

SlowSocketProxy::~SlowSocketProxy()
{
    // The sockets must be closed on their own thread, while its event loop still runs.
    onRelay([this] {
        relay_->close();
        return true;
    });
    // The thread deletes it as it finishes.
    relay_->deleteLater();
    thread_->quit();
    thread_->wait();
}

void SlowSocketProxy::delayHandshakes(double seconds)
{
    const std::chrono::milliseconds delay{qRound64(seconds * 1000)};
    onRelay([&] {
        relay_->setDelay(delay);
        return true;
    });
}

void SlowSocketProxy::cutAll()
{
    onRelay([this] {
        relay_->cutAll();
        return true;
    });
}

void SlowSocketProxy::silenceAll()
{
    onRelay([this] {
        relay_->silenceAll();
        return true;
    });
}

int SlowSocketProxy::made()
{
    return onRelay([this] { return relay_->made(); });
}

int SlowSocketProxy::open()
{
    return onRelay([this] { return relay_->open(); });
}
