/*
 * Opens addresses with the desktop's own handler, logs analytics events at debug level, and asks
 * the screen saver over the session bus to hold off.
 */
#include "platform/desktop/DesktopDevice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(analyticsLog, "zendral.analytics", QtInfoMsg)

} // namespace

void DesktopBrowser::launch(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

void LoggedAnalytics::logEvent(const QString& name, const QString& parameter, int value)
{
    qCDebug(analyticsLog) << name << parameter << value;
}

void DesktopScreenPower::keepAwake()
{
    // The service lifts the hold by itself when the game leaves the bus.
    auto call = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                               "org.freedesktop.ScreenSaver", "Inhibit");
    call << "Zendral"
         << "A game is being played";
    // Sent without waiting for an answer, so a missing service does not delay the game. The cookie
    // in the reply, which UnInhibit would need, is not kept.
    QDBusConnection::sessionBus().send(call);
}
