#include "devserver/Listener.h"

#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>

#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>

namespace {

/// How long the listener waits for files to come free when it has none of its own to close.
constexpr std::chrono::seconds kFilesWait{1};

/// Connections that may wait to be taken.
constexpr int kBacklog = 1024;

/// The files that the server keeps for its own work (its database, its threads, its speech), and the share of
/// the rest that one of its two listeners may hold.
constexpr qsizetype kFilesOfItsOwn = 64;
constexpr qsizetype kListeners = 2;

/// No more connections than leave the server the files it needs to answer them.
qsizetype mostThatFit(qsizetype mostOpen)
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return mostOpen;
    const auto share = (static_cast<qsizetype>(files.rlim_cur) - kFilesOfItsOwn) / kListeners;
    return std::clamp<qsizetype>(share, 1, mostOpen);
}

} // namespace

Listener::Listener(const Limits& limits, QObject* parent) : QTcpServer(parent), limits_(limits)
{
    limits_.mostOpen = mostThatFit(limits_.mostOpen);
    // A burst of connections waits to be taken, rather than being turned away to try again seconds later.
    setListenBacklogSize(kBacklog);
}

bool Listener::listen(const QHostAddress& address, quint16 port)
{
    if (!QTcpServer::listen(address, port))
        return false;
    // The server's own way of taking connections tries again without end while the process is out of files,
    // and no idle connection makes way meanwhile.
    pauseAccepting();
    waiting_ = new QSocketNotifier(socketDescriptor(), QSocketNotifier::Read, this);
    connect(waiting_, &QSocketNotifier::activated, this, &Listener::acceptAll);
    return true;
}

void Listener::acceptAll()
{
    for (;;) {
        const int descriptor =
            ::accept4(static_cast<int>(socketDescriptor()), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0) {
            incomingConnection(descriptor);
            emit newConnection();
            continue;
        }
        const int error = errno;
        if (error == EINTR || error == ECONNABORTED)
            continue;
        if (error != EMFILE && error != ENFILE)
            return;
        forgetClosed();
        if (open_.empty()) {
            // Files that are not this listener's to close may come free later.
            waiting_->setEnabled(false);
            QTimer::singleShot(kFilesWait, waiting_, [this] { waiting_->setEnabled(true); });
            return;
        }
        // Out of files, the one idle longest gives up its own.
        closeTheIdlest();
    }
}

void Listener::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    forgetClosed();
    if (std::ssize(open_) >= limits_.mostOpen)
        closeTheIdlest();

    auto idle = std::make_unique<QTimer>();
    idle->setSingleShot(true);
    idle->setInterval(limits_.idle);
    idle->callOnTimeout(socket, &QTcpSocket::abort);
    idle->start();
    open_.insert_or_assign(socket, Connection{socket, std::move(idle)});
    // Before the server's own, which reads what has come.
    connect(socket, &QIODevice::readyRead, this, [this, socket] {
        if (const auto found = open_.find(socket); found != open_.end()) {
            Connection& connection = found->second;
            connection.idle->start();
            ++connection.reads;
            connection.unanswered += socket->bytesAvailable();
            // Once the server has read what came, which it is about to.
            if (limits_.largestUnanswered > 0 && connection.unanswered > limits_.largestUnanswered)
                QMetaObject::invokeMethod(socket, &QTcpSocket::abort, Qt::QueuedConnection);
        }
    });
    connect(socket, &QIODevice::bytesWritten, this, [this, socket] {
        if (const auto found = open_.find(socket); found != open_.end()) {
            if (limits_.isIdleWhileSent)
                found->second.idle->start();
            found->second.unanswered = 0;
        }
    });
    addPendingConnection(socket);
}

void Listener::closeTheIdlest()
{
    // The least of (has been heard, time left before the idle limit).
    const auto rank = [this](const Connection& connection) {
        return std::pair(limits_.unheardGoFirst && connection.reads > 1, connection.idle->remainingTime());
    };
    const auto idlest =
        std::ranges::min_element(open_, {}, [&rank](const auto& entry) { return rank(entry.second); });
    if (idlest == open_.end())
        return;
    // It is forgotten now, and deleted by its owner once it has closed.
    const QPointer<QTcpSocket> socket = idlest->second.socket;
    open_.erase(idlest);
    if (socket)
        socket->abort();
}

void Listener::forgetClosed()
{
    std::erase_if(open_, [](const auto& entry) {
        return entry.second.socket.isNull() ||
               entry.second.socket->state() == QAbstractSocket::UnconnectedState;
    });
}
