#pragma once

#include "platform/Http.h"

#include <QList>

/// A web server that keeps every request waiting until the test answers it, or until the request ends
/// at the time limit of Http, counted in the game's real time. The game sees the answer in its next frame.
class FakeHttp : public Http {
public:
    static constexpr char kTimedOut[] = "Operation canceled";

    struct Exchange : HttpRequest {
        Pending<HttpReply> reply;
    };

    Pending<HttpReply> send(const HttpRequest& request) override;

    /// Every request so far whose address contains the text, oldest first.
    QList<Exchange> requestsTo(const QString& path) const;

    /// Answers the oldest request still waiting whose address contains the text; fails the test if there is
    /// none.
    void answer(const QString& path, const QByteArray& body, int status = 200) const;

    /// The same with a network error, after which the server may have acted on the request.
    void fail(const QString& path) const;

    /// Ends the request as one that never left, as when the server refuses the connection.
    void refuse(const QString& path) const;

    QList<Exchange> requests;
};
