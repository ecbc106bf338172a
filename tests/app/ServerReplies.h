#pragma once

#include <QBuffer>
#include <QImage>
#include <QString>

const QString kAccount = R"({"id":7,"userid":"f7","username":"Me","balance":"500","level":"3","avatar_id":"1",
    "multibalance":"5","userstats":"{\"TRoundNo\":4}","login_count":"2","gameplayedOffline":"1","gameplayedonline":"1",
    "_rewarddata":"{}","_rewardsatus":"{}","_rewardprevious":"{}","_activetask1":"0","_activetask4":"9"})";

/// A good reply of the web server to the request at this address.
inline QString replyTo(const QString& address)
{
    QString payload = kAccount;
    if (address.contains("leaderboard"))
        payload = "[" + kAccount + "," + kAccount + "]";
    else if (address.contains("sendgift"))
        payload = R"([{"giftid":1,"giftname":"500","giftfrom":"f8","from_username":"Mara","gifttype":1}])";
    else if (address.contains("feedbackhistory"))
        payload = R"([{"message":"Hello there","messagetype":"1"},{"message":"Hello","messagetype":"2"}])";
    return R"({"message":"3","success":true,"timeleft":"2026-03-02T00:00:00","payload":)" + payload + "}";
}

inline bool isPicture(const QString& address)
{
    return address.contains("/picture");
}

inline bool isSpeech(const QString& address)
{
    return address.contains("translate_tts");
}

/// Enough of a sound file for the game to take it as speech.
inline const QByteArray kSpeech = QByteArray("ID3\x04\x00\x00", 6) + QByteArray(400, '\x55');

inline QByteArray pictureBytes()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// The good reply to any request of the game, pictures and speech included.
inline QByteArray goodBytesTo(const QString& address)
{
    if (isPicture(address))
        return pictureBytes();
    if (isSpeech(address))
        return kSpeech;
    return replyTo(address).toUtf8();
}
