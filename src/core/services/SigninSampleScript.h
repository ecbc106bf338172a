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

    void OnSignIn();

    /// Whether the profile's Google account is still signed in, as it stays across restarts.
    static bool isStillSignedIn();

    /// Uploads the account, leaves it and carries on as a new guest with the same chips. While the server
    /// has not accepted the upload, the player stays signed in. `signedOut` is called once the account is
    /// left.
    void OnSignOut(std::function<void()> signedOut = {});

private:
    void OnAuthenticationFinished(const std::optional<GoogleUser>& user);
    Routine signOut(std::function<void()> signedOut);

    RoutineHandle signOut_;
};
