#pragma once

#include "engine/Component.h"

#include <QPointer>

/// Schedules the evening reminder and the one-off reminders of the daily tasks.
class NotificationManagerAndroid : public Component {
public:
    static inline QPointer<NotificationManagerAndroid> Instance;

    explicit NotificationManagerAndroid(Component* parent);

    /// Replaces every scheduled and displayed notification with the evening reminder.
    void SendNotificationAndroid();
    void RescheduleAllNotification() { SendNotificationAndroid(); }

    /// Adds one reminder for the next time that the clock shows this hour and minute.
    void SendCustomeNotification(int Hour, int Minute, const QString& NotificationMessage);

    /// Cancels every scheduled and displayed notification.
    void CancleNotification();

    /// Cancels what is scheduled, and keeps the service from scheduling when it starts.
    void CheckPlayerNotificationStatus();

private:
    void onStart() override;

    bool isNotificationEnabled = true;
};
