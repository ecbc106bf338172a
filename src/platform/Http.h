#pragma once

#include "engine/Pending.h"

#include <QByteArray>
#include <QString>

#include <chrono>

struct HttpRequest {
    /// Already percent-encoded.
    QString url;
    QByteArray method = "GET";
    QByteArray body;

    /// Whether to send "Content-Type: application/json".
    bool isJson = false;
};

struct HttpReply {
    /// 0 when the transfer ended without a whole reply.
    int status = 0;
    QByteArray body;
    QString error;
    /// The request ended before any of it left, as when the connection is refused, the host is not found or
    /// the network is off. Unlike a reply that was lost, it cannot have reached the server.
    bool unsent = false;

    bool isNetworkError() const { return status == 0; }
    /// Whether the server may have acted on the request, whatever it answered.
    bool mayHaveArrived() const { return !unsent; }
    bool isSuccess() const { return status >= 200 && status < 300; }
};

/// Makes web requests, without retries. A request ends as a network error when it moves no bytes for
/// `kTimeLimit`, when it has not ended `kOverallTimeLimit` after it began, however its bytes come, and
/// when its reply grows past `kMostReplyBytes`.
class Http {
public:
    static constexpr std::chrono::seconds kTimeLimit{20};
    static constexpr std::chrono::seconds kOverallTimeLimit{60};

    /// Far above any reply, picture or speech that the game asks for.
    static constexpr qsizetype kMostReplyBytes = qsizetype{16} << 20;

    virtual ~Http() = default;

    /// The request goes out whether or not anybody awaits its reply.
    virtual Pending<HttpReply> send(const HttpRequest& request) = 0;

    Pending<HttpReply> get(const QString& url) { return send({.url = url}); }
};
