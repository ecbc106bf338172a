/*
 * Turns the events that a subclass reports into calls that block, with one mutex and one condition
 * variable between them. The state moves from connecting to open to closed, or straight to closed,
 * and never back, so late reports change nothing.
 */
#include "platform/SocketChannel.h"

WebSocket::State SocketChannel::state() const
{
    const std::scoped_lock lock(mutex_);
    return state_;
}

QString SocketChannel::error() const
{
    const std::scoped_lock lock(mutex_);
    return error_;
}

bool SocketChannel::waitUntilOpen()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return state_ != State::Connecting; });
    // Tests hasOpened_ and not the state, because a connection may open and close again before the
    // waiter wakes.
    return hasOpened_;
}

std::optional<QString> SocketChannel::receive()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return state_ == State::Closed || !unread_.empty(); });
    // Messages that arrived before the close are still handed out one by one.
    if (unread_.empty())
        return std::nullopt;
    QString text = std::move(unread_.front());
    unread_.pop_front();
    return text;
}

quint64 SocketChannel::heard() const
{
    const std::scoped_lock lock(mutex_);
    return heard_;
}

void SocketChannel::abort()
{
    // Comes before the lock, since reportClosed takes the same mutex, which is not recursive.
    reportClosed("The connection was aborted");
    const std::scoped_lock lock(mutex_);
    unread_.clear();
}

void SocketChannel::reportOpen()
{
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Connecting)
        return;
    state_ = State::Open;
    hasOpened_ = true;
    changed_.notify_all();
}

void SocketChannel::reportMessage(const QString& text)
{
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Open)
        return;
    unread_.push_back(text);
    ++heard_;
    changed_.notify_all();
}

void SocketChannel::reportPong()
{
    // Wakes nobody, as a pong changes neither the state nor the queue.
    const std::scoped_lock lock(mutex_);
    if (state_ == State::Open)
        ++heard_;
}

void SocketChannel::reportClosed(const QString& reason)
{
    const std::scoped_lock lock(mutex_);
    if (state_ == State::Closed)
        return;
    state_ = State::Closed;
    error_ = reason;
    changed_.notify_all();
}
