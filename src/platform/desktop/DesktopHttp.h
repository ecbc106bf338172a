#pragma once

#include "platform/Http.h"

#include <QObject>

class QNetworkReply;

/// Web requests made with Qt Network.
class DesktopHttp : public Http {
public:
    /// The limit is shorter only in tests.
    explicit DesktopHttp(std::chrono::milliseconds timeLimit = kTimeLimit) : timeLimit_(timeLimit) {}

    /// Gives the requests that are under way up to a second to leave.
    ~DesktopHttp() override;

    Pending<HttpReply> send(const HttpRequest& request) override;

private:
    /// Oldest first.
    QList<QNetworkReply*> unfinished_;
    std::chrono::milliseconds timeLimit_;
    QObject managers_;
};
