#include "devserver/web/WebServer.h"

#include "devserver/Loopback.h"
#include "devserver/web/Database.h"
#include "devserver/web/Routes.h"

#include <QEventLoop>
#include <QHttpServer>
#include <QTcpServer>

#include <future>

namespace {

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

QHttpServerResponse dispatch(const Routes& routes, const QHttpServerRequest& request)
try {
    for (const Route& route : routes) {
        if (const auto segment = match(route.path, request.url());
            segment && route.method == request.method())
            return route.answer(request, *segment);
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
    server.route("/<arg>", [&routes](const QUrl& /*anyPath*/, const QHttpServerRequest& request) {
        return dispatch(routes, request);
    });
    auto* listener = new QTcpServer(&server);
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
