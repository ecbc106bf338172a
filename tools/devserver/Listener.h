#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTimer>

#include <chrono>
#include <memory>
#include <unordered_map>

class QSocketNotifier;

/// Takes a port's connections, so that no one client's use of them stops the others. A connection that is
/// idle for `Limits::idle` is closed, and so is the one idle longest when `Limits::mostOpen` are open and
/// another comes, so that idle ones never use up the server's files: where the process may open too few files
/// for that many, fewer are let be open, so that some are always left for answering them. Should the process
/// run out of files all the same, the one idle longest makes way then too, and the listener goes on taking
/// connections once files are free again.
class Listener : public QTcpServer {
public:
    struct Limits {
        std::chrono::milliseconds idle;
        qsizetype mostOpen;
        /// Whether what the server sends keeps a connection from being idle, or only what the client sends.
        bool isIdleWhileSent = true;
        /// Whether one that has said nothing since it opened makes way before any other, so that a client who
        /// talks keeps its place however many silent ones come after.
        bool unheardGoFirst = false;
        /// A connection that sends more than this before it is answered is closed, unless it is 0.
        qint64 largestUnanswered = 0;
    };

    Listener(const Limits& limits, QObject* parent);

    /// Hides the server's own, so that the listener takes the connections itself.
    bool listen(const QHostAddress& address, quint16 port);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection {
        /// Whoever takes the connection over may delete it without a word.
        QPointer<QTcpSocket> socket;
        /// Restarts at each byte that counts as the connection's activity.
        std::unique_ptr<QTimer> idle;
        qint64 unanswered = 0;
        /// The times that it has sent something: the first is its opening.
        int reads = 0;
    };

    void acceptAll();
    void closeTheIdlest();
    /// Forgets the connections that have closed.
    void forgetClosed();

    Limits limits_;
    QSocketNotifier* waiting_ = nullptr;
    std::unordered_map<QTcpSocket*, Connection> open_;
};
