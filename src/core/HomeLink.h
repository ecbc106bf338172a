#pragma once

#include "core/Link.h"

#include <QString>

#include <functional>

/// What the layers below the home screen ask of it. The home screen derives from this class and is
/// the link while it is whole; in every other scene these calls do nothing.
class HomeLink : public Link<HomeLink> {
public:
    /// Refreshes the header from the profile, asking for its picture again, and runs the checks that follow a
    /// change of it.
    virtual void updateUI() {}

    /// Starts again, on the home screen itself, the loop that keeps the gift badge's count, so that the
    /// count is asked for at once and goes on being asked for after the gift panel has closed.
    virtual void watchGifts() {}

    /// Refreshes the settings panel's switches and login label, and then the header.
    virtual void UpdateSettingsUI() {}

    /// Rebuilds the reward ladder's panel.
    virtual void InitilizerewardData() {}

    /// Starts the background music when it is switched on, and stops it otherwise.
    virtual void restartMusic() {}

    /// Runs `then` once the first-run welcome, which asks the player how to sign in, has been answered, in
    /// the same frame; at once when it is not up. A notice that can wait waits for it, rather than being
    /// laid over it.
    virtual void afterWelcome(std::function<void()> then) { then(); }

    virtual void showRewardedPopup(const QString& /*amount*/) {}
    virtual void AfterSplashLoad() {}
};
