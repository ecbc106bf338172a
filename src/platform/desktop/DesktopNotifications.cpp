/*
 * Keeps reminders in memory and shows them through the desktop's notification service over D-Bus.
 * A timer moves each due reminder from the schedule to the service, whose ids are collected so
 * that the shown ones can be closed later. Reminders therefore appear only while this object lives
 * and its event loop runs.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "engine/GameTime.h"
#include "engine/Journal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

QDBusMessage serviceCall(const QString& method)
{
    const QString service = "org.freedesktop.Notifications";
    return QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, method);
}

} // namespace

DesktopNotifications::DesktopNotifications()
{
    connect(&clock_, &QTimer::timeout, this, &DesktopNotifications::displayDue);
    // A reminder can appear up to about five seconds after its fire time.
    clock_.start(std::chrono::seconds(5));
}

void DesktopNotifications::deleteChannel(const QString& channelId)
{
    scheduled_.removeIf([&](const Scheduled& entry) { return entry.channelId == channelId; });
}

void DesktopNotifications::schedule(const Notification& notification, const QString& channelId)
{
    Journal::record(Journal::Notification, notification.text);
    scheduled_.append({notification, channelId});
}

void DesktopNotifications::cancelScheduled()
{
    scheduled_.clear();
}

void DesktopNotifications::cancelDisplayed()
{
    // Empties the list as it reads it, so each id is closed once.
    for (const uint id : std::exchange(displayedIds_, {}))
        QDBusConnection::sessionBus().send(serviceCall("CloseNotification") << id);
}

void DesktopNotifications::displayDue()
{
    // Looping over the list taken out lets entries not yet due be appended to the emptied
    // schedule; due ones are not put back, so they show once.
    for (const Scheduled& entry : std::exchange(scheduled_, {})) {
        if (entry.notification.fireTime <= GameTime::now())
            display(entry.notification);
        else
            scheduled_.append(entry);
    }
}

void DesktopNotifications::display(const Notification& notification)
{
    constexpr uint kReplacesNothing = 0;
    constexpr int kDefaultTimeout = -1;
    QDBusMessage call = serviceCall("Notify");
    // The order is fixed by the Notify method: application name, id to replace, icon, summary,
    // body, actions, hints, timeout. The title serves as both name and summary.
    call << notification.title << kReplacesNothing << notification.smallIcon << notification.title
         << notification.text << QStringList() << QVariantMap() << kDefaultTimeout;

    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        // The service picks the id, so it is known only from the reply; a failed call adds none.
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid())
            displayedIds_.append(reply.value());
        watcher->deleteLater();
    });
}
