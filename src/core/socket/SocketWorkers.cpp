/*
 * Two threads share one current socket and two queues. The receive worker waits for each new
 * socket to open, reads it until it fails and then waits for the next, while the send worker sends
 * queued messages in order. The shared state is guarded by mutex_, and changed_ wakes whoever
 * waits on it. Calls that may block on the socket are made without the lock, so the main thread
 * can still queue, drain or replace.
 */
#include "core/socket/SocketWorkers.h"

#include "core/json/Record.h"
#include "core/profile/TAV_GameVar.h"
#include "platform/Log.h"
#include "platform/WebSocket.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace {

constexpr qsizetype MAXREADSIZE = 1'048'576;
constexpr std::chrono::milliseconds kPauseAfterEmptyMessage{10};

struct Routing {
    QString type;
    RECORD(type)
};

// The limit divided by three is 349,525 units, and a text up to that length passes at once. One of
// 400,000 ASCII letters is converted and measured, but still fits.
bool isOversized(const QString& text)
{
    // No UTF-16 unit takes more than three bytes, so an ordinary message is never converted.
    return text.size() > MAXREADSIZE / 3 && text.toUtf8().size() > MAXREADSIZE;
}

} // namespace

SocketWorkers::SocketWorkers() : receiveThread_([this] { RunReceive(); }), sendThread_([this] { RunSend(); })
{
}

SocketWorkers::~SocketWorkers()
{
    {
        const std::scoped_lock lock(mutex_);
        // Set before the socket is dropped, so that a worker woken by the notification or the
        // abort sees it and ends rather than waiting again.
        stopping_ = true;
    }
    replaceSocket(nullptr);
}

std::shared_ptr<WebSocket> SocketWorkers::socket() const
{
    const std::scoped_lock lock(mutex_);
    return ws_;
}

void SocketWorkers::replaceSocket(std::shared_ptr<WebSocket> socket)
{
    {
        const std::scoped_lock lock(mutex_);
        ws_.swap(socket);
    }
    changed_.notify_all();
    // After the swap the parameter holds the old socket. It is aborted outside the lock, and a
    // worker blocked on it can then return and take the lock itself.
    if (socket)
        socket->abort();
}

void SocketWorkers::queueForSend(QByteArray message)
{
    const std::scoped_lock lock(mutex_);
    sendQueue_.push_back(std::move(message));
    changed_.notify_all();
}

void SocketWorkers::waitUntilSent()
{
    std::unique_lock lock(mutex_);
    // Before any connection has opened the queue cannot move, so there is nothing to wait for. If
    // the socket is open but the receive worker has not yet noted it, the wait covers that too.
    if (hasOpened_ || (ws_ && ws_->state() == WebSocket::State::Open))
        changed_.wait(lock, [this] { return hasOpened_ && (sendQueue_.empty() || isHolding()); });
}

bool SocketWorkers::isHolding() const
{
    // The flag alone may be out of date, since the socket can open before the send worker wakes to
    // clear it.
    return holding_ && ws_ && ws_->state() == WebSocket::State::Connecting;
}

std::vector<SocketWorkers::Message> SocketWorkers::takeReceived()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(receiveQueue_, {});
}

void SocketWorkers::RunSend()
{
    while (const auto message = nextToSend()) {
        sendNow(*message);
        const std::scoped_lock lock(mutex_);
        // The message leaves the queue only after the attempt, so an empty queue means that
        // nothing is still being sent. It is removed after a failure too, and so is not sent
        // again.
        sendQueue_.pop_front();
        changed_.notify_all();
    }
}

std::optional<QByteArray> SocketWorkers::nextToSend()
{
    std::unique_lock lock(mutex_);
    // Once a first connection has opened, this gate stays open; later messages wait in
    // settledSocket or fail there. When stopping, what is left in the queue is not sent.
    changed_.wait(lock, [this] { return stopping_ || (hasOpened_ && !sendQueue_.empty()); });
    return stopping_ ? std::nullopt : std::optional(sendQueue_.front());
}

void SocketWorkers::sendNow(const QByteArray& message)
{
    const std::shared_ptr<WebSocket> current = settledSocket();
    if (current && current->send(message))
        return;
    TAV_GameVar::LogString("core socket :send error" + (current ? current->error() : QString()));
    if (current) {
        current->abort();
        TAV_GameVar::LogString("cs abortClosed");
    }
}

std::shared_ptr<WebSocket> SocketWorkers::settledSocket()
{
    std::shared_ptr<WebSocket> current = socket();
    while (current && current->state() == WebSocket::State::Connecting) {
        hold(true);
        // Ends when it opens or fails, or when it is replaced, which aborts it.
        current->waitUntilOpen();
        hold(false);
        // The replacement may itself be connecting, hence the loop.
        current = socket();
    }
    return current;
}

void SocketWorkers::hold(bool isHolding)
{
    const std::scoped_lock lock(mutex_);
    holding_ = isHolding;
    changed_.notify_all();
}

void SocketWorkers::RunReceive()
{
    std::shared_ptr<WebSocket> current;
    // Passing the finished socket back keeps the worker from taking it up again; it sleeps until
    // another one is set.
    while ((current = nextSocket(current))) {
        if (current->waitUntilOpen()) {
            startSending();
            receiveAll(*current);
        } else {
            platformLog(current->error());
        }
    }
}

std::shared_ptr<WebSocket> SocketWorkers::nextSocket(const std::shared_ptr<WebSocket>& previous)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopping_ || (ws_ && ws_ != previous); });
    return stopping_ ? nullptr : ws_;
}

void SocketWorkers::startSending()
{
    const std::scoped_lock lock(mutex_);
    hasOpened_ = true;
    changed_.notify_all();
}

void SocketWorkers::receiveAll(WebSocket& socket)
{
    while (const auto text = socket.receive()) {
        platformLog("RESULT IS : " + *text);
        if (text->isEmpty()) {
            TAV_GameVar::isDataReceived = false;
            std::this_thread::sleep_for(kPauseAfterEmptyMessage);
        } else {
            queueForDrain(*text);
        }
    }
    TAV_GameVar::LogString("core socket :recv error" + socket.error());
    TAV_GameVar::LogString("cs recv abort :Closed");
    TAV_GameVar::isDataReceived = false;
}

void SocketWorkers::queueForDrain(const QString& text)
{
    // The size only causes a warning, and the message is still delivered.
    if (isOversized(text))
        std::fputs("Warning: Message is bigger than expected!\n", stderr);
    platformLog("result from server" + text);
    // Parsing happens before the lock is taken, so a long message does not hold up the other
    // threads.
    const auto routing = fromJson<Routing>(text);

    const std::scoped_lock lock(mutex_);
    // Text that cannot be parsed is queued without a type, leaving it to the main thread to log
    // and drop it.
    receiveQueue_.push_back({text, routing ? std::optional(routing->type) : std::nullopt});
}
