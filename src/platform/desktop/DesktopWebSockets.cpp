/*
 * Runs each connection's socket and Qt event loop on a thread of its own, while callers on other
 * threads reach it through fields guarded by one mutex. A caller leaves a text or a ping request
 * in those fields and wakes the dispatcher; the loop then returns from its wait and write() hands
 * the work to the socket. What the socket signals goes the other way, through the report calls of
 * the base class. The thread ends once the state is Closed.
 */
#include "platform/desktop/DesktopWebSockets.h"

#include "platform/SocketChannel.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QWebSocket>

#include <thread>
#include <utility>

namespace {

/// Far above any real message, yet low enough that a runaway server cannot exhaust the memory.
constexpr quint64 kLargestMessage = quint64{16} << 20;

/// A QWebSocket works only on the thread that made it, so it lives and dies inside `run`.
class ThreadedWebSocket final : public SocketChannel {
public:
    explicit ThreadedWebSocket(const QString& url) : thread_([this, url] { run(url); }) {}
    ~ThreadedWebSocket() override { ThreadedWebSocket::abort(); }

    // Blocks until the text has left the socket's buffer or the connection closes. True does not
    // mean that the other side has it. Never call this on the socket's own thread, which has to
    // run write() to end the wait.
    bool send(const QByteArray& utf8) override
    {
        std::unique_lock lock(mutex_);
        if (state_ != State::Open)
            return false;
        outgoing_ = QString::fromUtf8(utf8);
        sending_ = true;
        dispatcher_->wakeUp();
        changed_.wait(lock, [this] { return !sending_ || state_ == State::Closed; });
        return !sending_;
    }

    void ping() override
    {
        const std::scoped_lock lock(mutex_);
        if (state_ != State::Open || dispatcher_ == nullptr)
            return;
        pingWanted_ = true;
        dispatcher_->wakeUp();
    }

    void abort() override
    {
        SocketChannel::abort();
        const std::scoped_lock lock(mutex_);
        // Without a dispatcher there is no wait to end: the loop tests the state before it first
        // waits.
        if (dispatcher_ != nullptr)
            dispatcher_->wakeUp();
    }

private:
    void run(const QString& url)
    {
        QEventLoop loop;
        setDispatcher(QAbstractEventDispatcher::instance());
        QWebSocket socket;
        listenTo(socket);
        socket.setMaxAllowedIncomingMessageSize(kLargestMessage);
        socket.setMaxAllowedIncomingFrameSize(kLargestMessage);
        socket.open(QUrl(url));
        while (state() != State::Closed) {
            loop.processEvents(QEventLoop::WaitForMoreEvents);
            write(socket);
        }
        // The dispatcher goes away with this thread, so callers must stop seeing it first.
        setDispatcher(nullptr);
        socket.abort();
    }

    void setDispatcher(QAbstractEventDispatcher* dispatcher)
    {
        const std::scoped_lock lock(mutex_);
        dispatcher_ = dispatcher;
    }

    void listenTo(QWebSocket& socket)
    {
        const auto close = [this, &socket] {
            // One ending can raise several of the signals below, so this may report more than
            // once.
            reportClosed(socket.closeReason().isEmpty() ? socket.errorString() : socket.closeReason());
        };
        QObject::connect(&socket, &QWebSocket::connected, [this] { reportOpen(); });
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { reportMessage(text); });
        // A binary message is passed on as an empty text; its bytes are dropped.
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this] { reportMessage({}); });
        QObject::connect(&socket, &QWebSocket::pong, [this] { reportPong(); });
        QObject::connect(&socket, &QWebSocket::aboutToClose, close);
        QObject::connect(&socket, &QWebSocket::disconnected, close);
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), close);
    }

    void write(QWebSocket& socket)
    {
        std::unique_lock lock(mutex_);
        // Requests made before the loop wakes merge into one ping.
        if (std::exchange(pingWanted_, false)) {
            lock.unlock();
            socket.ping();
            lock.lock();
        }
        if (const auto text = std::exchange(outgoing_, std::nullopt)) {
            // The socket may signal from inside this call.
            lock.unlock();
            socket.sendTextMessage(*text);
            lock.lock();
        }
        // A long text may need several rounds of the loop to drain, so the sender is released only
        // when no bytes are left.
        if (sending_ && state_ == State::Open && socket.bytesToWrite() == 0) {
            sending_ = false;
            changed_.notify_all();
        }
    }

    QAbstractEventDispatcher* dispatcher_ = nullptr;
    std::optional<QString> outgoing_;
    bool sending_ = false;
    bool pingWanted_ = false;
    // Declared last, so that the fields above exist before run() starts and outlive it:
    // destruction joins this thread first.
    std::jthread thread_;
};

} // namespace

std::shared_ptr<WebSocket> DesktopWebSockets::connect(const QString& url)
{
    return std::make_shared<ThreadedWebSocket>(url);
}
