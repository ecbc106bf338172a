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

    // A folder that cannot be written to holds no lock, but no second game can save there either.
    if (lock_.error() == QLockFile::LockFailedError) {
        throw std::runtime_error("Zendral is already running with the profile in " +
                                 dataFolder.toStdString() + ". Close that game first.");
    }
}
