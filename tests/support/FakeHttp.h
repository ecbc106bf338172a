#pragma once

#include "platform/Http.h"

#include <QList>

/// A web server that keeps every request waiting until the test answers it. The game sees the answer in
/// its next frame.
class FakeHttp : public Http {
public:
    struct Exchange : HttpRequest {
        Pending<HttpReply> reply;
    };

    Pending<HttpReply> send(const HttpRequest& request) override;

    /// Every request so far whose address contains the text, oldest first.
    QList<Exchange> requestsTo(const QString& path) const;

    /// Answers the oldest unanswered request whose address contains the text; fails the test if there is
    /// none.
    void answer(const QString& path, const QByteArray& body, int status = 200) const;

    /// The same with a network error.
    void fail(const QString& path) const;

    QList<Exchange> requests;
};
