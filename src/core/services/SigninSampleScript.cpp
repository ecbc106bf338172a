/*
 * A Google sign-in passes from the kit's later answer to SignedIn::switchTo, which may first have
 * to leave the held account, and only then to enter, which writes the profile. Since the component
 * may be gone by the time a callback runs, each one holds it by QPointer or holds nothing but
 * copied values.
 */
#include "core/services/SigninSampleScript.h"

#include "core/json/ShownText.h"
#include "core/profile/LocalPlayer.h"
#include "core/services/AccountLookup.h"
#include "core/services/SignedIn.h"
#include "platform/Platform.h"

SigninSampleScript::SigninSampleScript(Component* parent) : Component(parent)
{
    instance = this;
}

void SigninSampleScript::OnSignIn()
{
    const GoogleSignIn::Options configuration{.webClientId = Platform::get().config.webClientId,
                                              .requestIdToken = true};
    Platform::get().google->signIn(configuration,
                                   [self = QPointer(this)](const std::optional<GoogleUser>& user) {
                                       if (self)
                                           self->OnAuthenticationFinished(user);
                                   });
}

bool SigninSampleScript::isStillSignedIn()
{
    // Without the test for an empty id, a profile with no Google account would match a kit that
    // reports an empty id.
    return !LocalPlayer::_googleid.isEmpty() &&
           Platform::get().google->signedInUserId() == LocalPlayer::_googleid;
}

void SigninSampleScript::OnAuthenticationFinished(const std::optional<GoogleUser>& user)
{
    if (!user || user->userId.isEmpty())
        return;
    SignedIn::switchTo(
        *this, SignedIn::Telling::Popup, {SignedIn::Account::Google, user->userId},
        [self = QPointer(this), signedIn = *user] {
            if (self)
                self->enter(signedIn);
        },
        [userId = user->userId] {
            // The kit is signed out only while it still names the refused user, so a newer sign-in
            // as someone else is kept.
            if (Platform::get().google->signedInUserId() == userId)
                Platform::get().google->signOut();
        });
}

void SigninSampleScript::enter(const GoogleUser& user)
{
    LocalPlayer::_imageURL = user.imageUrl;
    // An account without a display name leaves the profile's present name in place.
    if (!user.displayName.isEmpty())
        LocalPlayer::_name = ShownText(user.displayName);
    SignedIn::enter({SignedIn::Account::Google, user.userId});
    AccountLookup::askIfDue(*this);
    SignedIn::saveAndShow();
}

void SigninSampleScript::OnSignOut(std::function<void()> signedOut)
{
    SignedIn::leave(*this, SignedIn::Telling::Popup, [signedOut = std::move(signedOut)](bool left) {
        if (left && signedOut)
            signedOut();
    });
}
