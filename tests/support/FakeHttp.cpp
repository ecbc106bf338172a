/*
 * Records each request the game sends and leaves its reply open until a test ends it through
 * answer(), fail() or refuse(), or until the time limit does.
 */
#include "support/FakeHttp.h"

#include "engine/Component.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace {

/// As the desktop's requests do when the server never answers.
Routine endAtTheTimeLimit(Pending<HttpReply> reply)
{
    co_await realSeconds(std::chrono::duration<double>(Http::kTimeLimit).count());
    // This also runs when a test has answered long before, so it relies on complete() tolerating a
    // second call.
    reply.complete({.error = FakeHttp::kTimedOut});
}

} // namespace

Pending<HttpReply> FakeHttp::send(const HttpRequest& request)
{
    requests.append({request, {}});
    // Copies of a pending reply must share one state: the test completes the copy in the list, and
    // the game waits on this one.
    const Pending<HttpReply> reply = requests.last().reply;
    if (Engine::exists())
        Engine::current().root().startRoutine(endAtTheTimeLimit(reply));
    return reply;
}

QList<FakeHttp::Exchange> FakeHttp::requestsTo(const QString& path) const
{
    QList<Exchange> matching = requests;
    matching.removeIf([&path](const Exchange& exchange) { return !exchange.url.contains(path); });
    return matching;
}

namespace {

void endOldest(const FakeHttp& http, const QString& path, const HttpReply& reply)
{
    // Requests are kept in the order sent, so the first open one is the oldest.
    for (const FakeHttp::Exchange& exchange : http.requestsTo(path)) {
        if (!exchange.reply.isComplete())
            return exchange.reply.complete(reply);
    }
    ADD_FAILURE() << "No request to " << path.toStdString() << " waits for an answer";
}

} // namespace

void FakeHttp::answer(const QString& path, const QByteArray& body, int status) const
{
    endOldest(*this, path, {status, body, status == 0 ? "Connection refused" : ""});
}

void FakeHttp::refuse(const QString& path) const
{
    endOldest(*this, path, {.error = "Connection refused", .unsent = true});
}

void FakeHttp::fail(const QString& path) const
{
    answer(path, {}, 0);
}
