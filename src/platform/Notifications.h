#pragma once

#include <QDateTime>
#include <QString>

/// A group of notifications that the player can allow or mute together.
struct NotificationChannel {
    static constexpr int kHighImportance = 4;

    QString id;
    QString name;
    QString description;
    int importance = kHighImportance;
};

/// One reminder, shown once at its fire time.
struct Notification {
    QString title;
    QString text;
    QString smallIcon;
    QString largeIcon;
    QDateTime fireTime;
};

/// The device's local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;

    /// Also drops what is scheduled on the channel.
    virtual void deleteChannel(const QString& channelId) = 0;

    virtual void schedule(const Notification& notification, const QString& channelId) = 0;
    virtual void cancelScheduled() = 0;
    virtual void cancelDisplayed() = 0;
};
