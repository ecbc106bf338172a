#pragma once

#include <QString>

class QUrl;

/// Whether the text is an http or https address with a host.
bool isWebAddress(const QString& address);

/// Opens a web address in the system's browser or store.
class Browser {
public:
    virtual ~Browser() = default;

    /// Ignores everything but http and https addresses.
    void open(const QString& address);

private:
    virtual void launch(const QUrl& address) = 0;
};

/// Offers a text to whichever application the player picks.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const QString& subject, const QString& text) = 0;
};

/// Counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(const QString& name, const QString& parameter, int value) = 0;
};

/// The power saving of the device's screen.
class ScreenPower {
public:
    virtual ~ScreenPower() = default;

    /// Keeps the screen from dimming or sleeping for as long as the game runs.
    virtual void keepAwake() = 0;
};
