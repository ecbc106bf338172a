#pragma once

#include "engine/Component.h"
#include "platform/SignIn.h"

#include <QPointer>

#include <functional>

/// Links the profile to a Google account.
class SigninSampleScript : public Component {
public:
    static inline QPointer<SigninSampleScript> instance;

    explicit SigninSampleScript(Component* parent);

    /// Signs in. An account other than the one that the profile holds is entered only once that one has
    /// been left.
    void OnSignIn();

    /// Whether the profile's Google account is still signed in, as it stays across restarts.
    static bool isStillSignedIn();

    /// Leaves the account as SignedIn::leave does, telling by a popup. `signedOut` is called once the
    /// account is left.
    void OnSignOut(std::function<void()> signedOut = {});

private:
    void OnAuthenticationFinished(const std::optional<GoogleUser>& user);
    void enter(const GoogleUser& user);
};
