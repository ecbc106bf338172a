#include "platform/desktop/DesktopHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace {

constexpr std::chrono::seconds kGraceOnQuit{1};

/// A server that never answers holds each request for the time limit, and could use up the process's
/// sockets meanwhile.
constexpr qsizetype kMostUnfinished = 128;

/// How far Qt reads ahead of the reply's body taken so far, so that a reply cut at its bound has cost no
/// more than this beyond it.
constexpr qint64 kReadAhead = 256 << 10;

/// A body that cannot be rewound. Given one that can, Qt sends the request again when the server hangs up
/// without answering, and a gift or a registration would be made twice.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray bytes, QObject* parent) : QIODevice(parent), rest_(std::move(bytes))
    {
        QIODevice::open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return rest_.size(); }

private:
    qint64 readData(char* data, qint64 room) override
    {
        const qint64 count = std::min<qint64>(room, rest_.size());
        std::copy_n(rest_.constData(), count, data);
        rest_.remove(0, count);
        return count;
    }

    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

    QByteArray rest_;
};

QNetworkReply* start(QNetworkAccessManager& manager, const HttpRequest& request,
                     std::chrono::milliseconds timeLimit)
{
    QNetworkRequest header{QUrl(request.url)};
    // Counted afresh whenever bytes move; `send` adds the limit on the whole transfer.
    header.setTransferTimeout(static_cast<int>(timeLimit.count()));
    if (request.isJson)
        header.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (request.method == "GET")
        return manager.get(header);

    header.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    header.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QIODevice* body = request.body.isEmpty() ? nullptr : new OneShotBody(request.body, &manager);
    return manager.sendCustomRequest(header, request.method, body);
}

/// What has come of one request so far.
struct Transfer {
    QByteArray body;
    /// Why the game cut the transfer short; empty while it has not.
    QString cut;
};

HttpReply outcomeOf(QNetworkReply& reply, Transfer& transfer)
{
    if (!transfer.cut.isEmpty())
        return {.error = transfer.cut};
    const QNetworkReply::NetworkError error = reply.error();
    // No connection was ever made, so no byte of the request left.
    if (error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError)
        return {.error = reply.errorString(), .unsent = true};
    // The errors from here on stand for an HTTP status, and come with a body.
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        return {.error = reply.errorString()};
    return {.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            .body = std::move(transfer.body.append(reply.readAll())),
            .error = error == QNetworkReply::NoError ? QString() : reply.errorString()};
}

/// Ends the transfer as a network error, for the reason given. Qt is not ready for an abort from inside
/// each of its signals, so it comes just after.
void cut(QNetworkReply& reply, Transfer& transfer, const QString& reason)
{
    if (transfer.cut.isEmpty() && reply.isRunning()) {
        transfer.cut = reason;
        QMetaObject::invokeMethod(&reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }
}

} // namespace

DesktopHttp::~DesktopHttp()
{
    QEventLoop loop;
    QTimer grace;
    grace.setSingleShot(true);
    grace.start(kGraceOnQuit);
    while (!unfinished_.isEmpty() && grace.isActive())
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

Pending<HttpReply> DesktopHttp::send(const HttpRequest& request)
{
    if (unfinished_.size() >= kMostUnfinished)
        unfinished_.first()->abort();

    // A shared manager would queue this request behind six that the server never answers.
    auto* manager = new QNetworkAccessManager(&managers_);
    QNetworkReply* reply = start(*manager, request, timeLimit_);
    unfinished_.append(reply);
    const auto transfer = std::make_shared<Transfer>();

    // The body is taken as it comes, so that one without end is cut at its bound, not held whole.
    reply->setReadBufferSize(kReadAhead);
    const QString tooLong = QString("The reply is longer than %1 bytes").arg(mostReplyBytes_);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply, transfer, tooLong] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > mostReplyBytes_)
            cut(*reply, *transfer, tooLong);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply, transfer, tooLong] {
        if (!transfer->cut.isEmpty())
            return;
        transfer->body.append(reply->read(mostReplyBytes_ + 1 - transfer->body.size()));
        if (transfer->body.size() > mostReplyBytes_)
            cut(*reply, *transfer, tooLong);
    });

    // Qt's own limit starts again at every byte, so a reply that trickles in would hold its waiters for ever.
    auto* overall = new QTimer(reply);
    overall->setSingleShot(true);
    overall->setTimerType(Qt::PreciseTimer);
    QObject::connect(overall, &QTimer::timeout, reply, [reply, transfer, limit = overallTimeLimit_] {
        cut(*reply, *transfer, QString("The request took longer than %1 ms").arg(limit.count()));
    });
    overall->start(overallTimeLimit_);

    Pending<HttpReply> answer;
    QObject::connect(reply, &QNetworkReply::finished, &managers_, [this, manager, reply, transfer, answer] {
        unfinished_.removeOne(reply);
        answer.complete(outcomeOf(*reply, *transfer));
        manager->deleteLater();
    });
    return answer;
}
