#pragma once

#include "platform/Device.h"

/// The system's browser.
class DesktopBrowser : public Browser {
    void launch(const QUrl& address) override;
};

/// Analytics that go no further than the logging category "zendral.analytics".
class LoggedAnalytics : public Analytics {
public:
    void logEvent(const QString& name, const QString& parameter, int value) override;
};

/// Holds off the screen saver over D-Bus, where a service answers.
class DesktopScreenPower : public ScreenPower {
public:
    void keepAwake() override;
};
