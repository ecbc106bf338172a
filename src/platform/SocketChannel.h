#pragma once

#include "platform/WebSocket.h"

#include <condition_variable>
#include <deque>
#include <mutex>

/// The blocking side of a WebSocket. A subclass moves the bytes, and reports here from any thread.
class SocketChannel : public WebSocket {
public:
    State state() const override;
    QString error() const override;
    bool waitUntilOpen() override;
    std::optional<QString> receive() override;
    quint64 heard() const override;
    void abort() override;

protected:
    void reportOpen();
    void reportMessage(const QString& text);
    void reportPong();

    /// Only the first reason is kept.
    void reportClosed(const QString& reason);

    // A subclass may guard its own state with these, and is woken whenever the connection changes.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Connecting;
    std::deque<QString> unread_;

private:
    bool hasOpened_ = false;
    quint64 heard_ = 0;
    QString error_;
};
