#include "core/services/SigninSampleScript.h"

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
    return !LocalPlayer::_googleid.isEmpty() &&
           Platform::get().google->signedInUserId() == LocalPlayer::_googleid;
}

void SigninSampleScript::OnAuthenticationFinished(const std::optional<GoogleUser>& user)
{
    if (!user || user->userId.isEmpty())
        return;
    const SignedIn::Account account{SignedIn::Account::Google, user->userId};
    const SignedIn::Account held = SignedIn::held();
    if (held.provider == SignedIn::Account::None || held == account)
        return enter(*user);
    // Another account's record is never written under this one's id: that account is left first.
    const auto afterLeaving = [self = QPointer(this), signedIn = *user](bool left) {
        if (self && left)
            self->enter(signedIn);
        else if (Platform::get().google->signedInUserId() == signedIn.userId)
            Platform::get().google->signOut();
    };
    if (!SignedIn::leave(*this, SignedIn::Telling::Popup, afterLeaving, account))
        Platform::get().google->signOut();
}

void SigninSampleScript::enter(const GoogleUser& user)
{
    LocalPlayer::_imageURL = user.imageUrl;
    if (!user.displayName.isEmpty())
        LocalPlayer::_name = user.displayName;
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
