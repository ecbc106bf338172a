#pragma once

#include "core/json/Record.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrlQuery>

#include <vector>

class Database;

/// Gives a request its answer, once, from any thread. Nothing is sent if the connection has closed meanwhile.
using Reply = std::function<void(QHttpServerResponse&&)>;

/// One endpoint. A "*" in its path stands for one segment, which the answer is given decoded.
struct Route {
    QHttpServerRequest::Method method;
    QString path;
    std::function<QHttpServerResponse(const QHttpServerRequest&, const QString& segment)> answer;
    /// In place of `answer`, for one that takes a while to make: it returns at once, and the others are
    /// answered meanwhile.
    std::function<void(const QHttpServerRequest&, Reply)> answerLater;
};

using Routes = std::vector<Route>;
using Status = QHttpServerResponse::StatusCode;

Routes gameRoutes(Database& database);
Routes socialRoutes(Database& database);
Routes speechRoutes();

QHttpServerResponse respond(const auto& record, Status status = Status::Ok)
{
    return QHttpServerResponse("application/json", toJson(record).toUtf8(), status);
}

inline QString parameter(const QHttpServerRequest& request, const QString& key)
{
    return request.query().queryItemValue(key, QUrl::FullyDecoded);
}
