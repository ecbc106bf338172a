#pragma once

#include "platform/Http.h"

#include <QObject>

class QNetworkReply;

/// Web requests made with Qt Network.
class DesktopHttp : public Http {
public:
    /// Gives the requests that are under way up to a second to leave.
    ~DesktopHttp() override;

    Pending<HttpReply> send(const HttpRequest& request) override;

private:
    /// Oldest first.
    QList<QNetworkReply*> unfinished_;
    QObject managers_;
};
