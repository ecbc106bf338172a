#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopWebSockets.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/desktop/SettingsFile.h"
#include "platform/standin/StandInAdverts.h"
#include "platform/standin/StandInSignIn.h"
#include "platform/standin/StandInStore.h"

#include <QDir>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <stdexcept>

DesktopPlatform::DesktopPlatform(Configuration configuration, const QString& dataFolder)
    : lock_(dataFolder + "/settings.lock")
{
    lockProfile(dataFolder);
    config = std::move(configuration);

    settings = std::make_unique<SettingsFile>(dataFolder + "/settings.json");
    network = std::make_unique<DesktopNetwork>();
    http = std::make_unique<DesktopHttp>();
    sockets = std::make_unique<DesktopWebSockets>();
    audio = std::make_unique<OpenAlAudio>();
    screen = std::make_unique<DesktopScreenPower>();
    browser = std::make_unique<DesktopBrowser>();
    share = std::make_unique<ClipboardShareSheet>();
    analytics = std::make_unique<LoggedAnalytics>();
    notifications = std::make_unique<DesktopNotifications>();

    social =
        std::make_unique<StandInSocialKit>(std::make_unique<SettingsFile>(dataFolder + "/test-sign-in.json"));
    google = std::make_unique<StandInGoogleSignIn>(
        std::make_unique<SettingsFile>(dataFolder + "/test-google-sign-in.json"));
    adverts = std::make_unique<StandInAdverts>();
    purchases = std::make_unique<StandInPurchases>();
    review = std::make_unique<StandInReview>();
}

void DesktopPlatform::lockProfile(const QString& dataFolder)
{
    QDir().mkpath(dataFolder);
    // A lock is stale only once its process is gone, however old it is.
    lock_.setStaleLockTime(0);
    if (lock_.tryLock())
        return;

    const QString lockPath = lock_.fileName();
    switch (lock_.error()) {
    case QLockFile::LockFailedError: throw std::runtime_error(heldBy(dataFolder).toStdString());
    case QLockFile::PermissionError:
        // A folder that cannot be written to holds no lock, but no second game can save there either.
        qWarning("%s cannot be written, so nothing will be saved in %s", qPrintable(lockPath),
                 qPrintable(dataFolder));
        return;
    default:
        // Most likely the disk is full. The game plays on, as it always has; saves keep failing whole until
        // there is room, but nothing keeps a second game off the profile meanwhile.
        qWarning(
            "Zendral could not write %s, which keeps a second game off the profile in %s: close any other "
            "game on it, and make room on the disk",
            qPrintable(lockPath), qPrintable(dataFolder));
        return;
    }
}

QString DesktopPlatform::heldBy(const QString& dataFolder) const
{
    // A lock whose process has ended on this machine is taken over where there is room to, but one from
    // another machine, which may have the same host name, never is.
    qint64 process = 0;
    QString host;
    QString program;
    if (lock_.getLockInfo(&process, &host, &program) && host == QSysInfo::machineHostName() &&
        (kill(pid_t(process), 0) == 0 || errno == EPERM))
        return "Zendral is already running with the profile in " + dataFolder + ". Close that game first.";
    const QString owner = host.isEmpty() ? QString("an unknown game") : "a game on " + host;
    return "The profile in " + dataFolder + " is held by " + owner +
           ". If that game is no longer running, remove " + lock_.fileName() + " and start again.";
}
