#pragma once

#include <QString>

/// The addresses of the web API under one base address, which ends in a slash.
struct WebUrls {
    QString base;

    QString usercreate = base + "usercreate";
    QString urlFeedback = base + "feedback";
    QString urlSendGift = base + "creategift";
    QString urlSocialLeaderboard = base + "socialleaderboard";
    QString urlGetTournmentSocialboard = base + "tsocialleaderboard";

    // An id follows each of these.
    QString urlDashboard = base + "userleaderboard/9/";
    QString urlGetServerID = base + "userfblogin/9/";
    QString urlConsumeGift = base + "giftpatch/";
    QString urlUpdateSession = base + "usersession/";
    QString urlReceivedGifts = base + "sendgift/9/";
    QString urlFeedbackChat = base + "feedbackhistory/9/";
    QString urlGetTournmentLeaderboard = base + "tournleaderboard/9/";
    QString urlGEtOtherplayerData = base + "otherplayer/9/";
    QString urlCheckAppleId = base + "useremaillogin/9/";
    QString urlCheckGoogleId = base + "usergmaillogin/9/";

    /// Appends an id as one path segment, whatever characters it holds.
    static QString withId(const QString& address, const QString& id);
};
