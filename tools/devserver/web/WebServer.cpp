#include "devserver/web/WebServer.h"

#include "devserver/Listener.h"
#include "devserver/Loopback.h"
#include "devserver/web/Database.h"
#include "devserver/web/Routes.h"

#include <QEventLoop>
#include <QHttpServer>
#include <QPointer>

#include <future>

namespace {

using namespace std::chrono_literals;

/// A web request comes whole at once, so a connection that moves no byte for a while is held by nobody. One
/// that sends more than the game's own bound on a reply before it is answered is closed too, since the server
/// holds a whole request.
constexpr Listener::Limits kWebLimits{.idle = 10s, .mostOpen = 256, .largestUnanswered = qint64{16} << 20};

/// The segment that the pattern's "*" stands for, if the path fits.
std::optional<QString> match(const QString& pattern, const QUrl& url)
{
    const QStringList expected = pattern.split('/');
    const QStringList actual = url.path(QUrl::FullyEncoded).split('/');
    const auto fits = [](const QString& wanted, const QString& given) {
        return wanted == "*" || wanted == given;
    };
    if (!std::ranges::equal(expected, actual, fits))
        return std::nullopt;
    return QUrl::fromPercentEncoding(actual.value(expected.indexOf("*")).toUtf8());
}

/// A reply that the thread of `home` sends, if the connection is still open then.
Reply later(QHttpServerResponder&& responder, QObject* home)
{
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    return [held, socket = QPointer(held->socket()), home](QHttpServerResponse&& response) mutable {
        // The one owner of the responder is the call, so that it ends on the thread of its connection.
        auto send = [held = std::move(held), socket, answer = std::move(response)]() mutable {
            if (socket)
                answer.write(std::move(*held));
        };
        QMetaObject::invokeMethod(home, std::move(send), Qt::QueuedConnection);
    };
}

/// The answer, unless the route gives it later.
std::optional<QHttpServerResponse> answer(const Routes& routes, const QHttpServerRequest& request,
                                          QHttpServerResponder& responder, QObject* home)
try {
    for (const Route& route : routes) {
        if (const auto segment = match(route.path, request.url());
            segment && route.method == request.method()) {
            if (!route.answerLater)
                return route.answer(request, *segment);
            route.answerLater(request, later(std::move(responder), home));
            return std::nullopt;
        }
    }
    return Status::NotFound;
} catch (const std::exception& error) {
    qWarning("%s", error.what());
    return Status::InternalServerError;
}

void serve(const QString& dataFolder, quint16 port, std::promise<quint16>& ready)
{
    Database database(dataFolder);
    Routes routes;
    for (const Routes& group : {gameRoutes(database), socialRoutes(database), speechRoutes()})
        routes.insert(routes.end(), group.begin(), group.end());

    QHttpServer server;
    server.route("/<arg>", [&](const QUrl& /*anyPath*/, const QHttpServerRequest& request,
                               QHttpServerResponder&& responder) {
        if (const auto response = answer(routes, request, responder, &server))
            response->write(std::move(responder));
    });
    auto* listener = new Listener(kWebLimits, &server);
    listenOnLoopback(*listener, port);
    server.bind(listener);

    ready.set_value(listener->serverPort());
    QEventLoop().exec();
}

} // namespace

WebServer::WebServer(const QString& dataFolder, quint16 port)
{
    std::promise<quint16> ready;
    std::future<quint16> listening = ready.get_future();
    thread_.reset(QThread::create([dataFolder, port, ready = std::move(ready)]() mutable {
        try {
            serve(dataFolder, port, ready);
        } catch (const std::exception&) {
            ready.set_exception(std::current_exception());
        }
    }));
    thread_->start();
    port_ = listening.get();
}
