#pragma once

#include "platform/Notifications.h"

#include <QList>
#include <QObject>
#include <QTimer>

/// Desktop notifications over D-Bus while the game runs; skipped where no service answers.
class DesktopNotifications : public QObject, public Notifications {
public:
    DesktopNotifications();

    /// The desktop has no channels to set up.
    void registerChannel(const NotificationChannel&) override {}
    void deleteChannel(const QString& channelId) override;
    void schedule(const Notification& notification, const QString& channelId) override;
    void cancelScheduled() override;
    void cancelDisplayed() override;

    /// Displays what is due. A timer calls this, which also catches up after the machine has slept.
    void displayDue();

protected:
    virtual void display(const Notification& notification);

private:
    struct Scheduled {
        Notification notification;
        QString channelId;
    };

    QList<Scheduled> scheduled_;
    QList<uint> displayedIds_;
    QTimer clock_;
};
