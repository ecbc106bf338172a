#pragma once

#include "platform/Http.h"

#include <QObject>

class QNetworkReply;

/// Web requests made with Qt Network.
class DesktopHttp : public Http {
public:
    /// The limits are other than Http's only in tests.
    explicit DesktopHttp(std::chrono::milliseconds timeLimit = kTimeLimit,
                         std::chrono::milliseconds overallTimeLimit = kOverallTimeLimit,
                         qsizetype mostReplyBytes = kMostReplyBytes)
        : timeLimit_(timeLimit), overallTimeLimit_(overallTimeLimit), mostReplyBytes_(mostReplyBytes)
    {
    }

    /// Gives the requests that are under way up to a second to leave.
    ~DesktopHttp() override;

    Pending<HttpReply> send(const HttpRequest& request) override;

private:
    /// Oldest first.
    QList<QNetworkReply*> unfinished_;
    std::chrono::milliseconds timeLimit_;
    std::chrono::milliseconds overallTimeLimit_;
    qsizetype mostReplyBytes_;
    QObject managers_;
};
