#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class WebSocket;

/// The socket client's two threads, their queues, and the current connection that they share.
class SocketWorkers {
public:
    struct Message {
        QString text;
        /// Read on the receive worker, to spare the frame. Empty when there is none; nothing when the text
        /// is not a JSON object.
        std::optional<QString> type;
    };

    SocketWorkers();

    /// Aborts the connection and joins both workers.
    ~SocketWorkers();

    std::shared_ptr<WebSocket> socket() const;

    /// Aborts the current connection and goes on with this one, or with none.
    void replaceSocket(std::shared_ptr<WebSocket> socket);

    void queueForSend(QByteArray message);
    /// Until nothing is queued, or until what is queued waits for a socket that is still connecting.
    void waitUntilSent();

    /// Everything received so far, oldest first.
    std::vector<Message> takeReceived();

private:
    void RunSend();
    void RunReceive();
    void sendNow(const QByteArray& message);
    /// The current socket once it is no longer connecting, or none. A message waits here for a socket that
    /// is still connecting, because a send would fail on it and cut the connection short.
    std::shared_ptr<WebSocket> settledSocket();
    void hold(bool isHolding);
    /// Whether the send worker waits for the current socket to finish connecting.
    bool isHolding() const;
    void startSending();
    void receiveAll(WebSocket& socket);
    void queueForDrain(const QString& text);

    // These block, and give nothing once the workers are to stop.
    std::shared_ptr<WebSocket> nextSocket(const std::shared_ptr<WebSocket>& previous);
    std::optional<QByteArray> nextToSend();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<WebSocket> ws_;
    /// Its first message stays in it while it is being sent.
    std::deque<QByteArray> sendQueue_;
    std::vector<Message> receiveQueue_;
    bool hasOpened_ = false;
    bool holding_ = false;
    bool stopping_ = false;

    // Last, so that they start after, and are joined before, everything they use.
    std::jthread receiveThread_;
    std::jthread sendThread_;
};
