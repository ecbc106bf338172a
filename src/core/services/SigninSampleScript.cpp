#include "core/services/SigninSampleScript.h"

#include "core/feedback/GeneralFX.h"
#include "core/services/AccountLookup.h"
#include "core/services/SignedIn.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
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
    LocalPlayer::_imageURL = user->imageUrl;
    LocalPlayer::_googleid = user->userId;
    if (!user->displayName.isEmpty())
        LocalPlayer::_name = user->displayName;
    SignedIn::enter();
    startRoutine(AccountLookup::CheckServerHasGoogleId());
    SignedIn::saveAndShow();
}

void SigninSampleScript::OnSignOut(std::function<void()> signedOut)
{
    if (!signOut_.isRunning())
        signOut_ = startRoutine(signOut(std::move(signedOut)));
}

Routine SigninSampleScript::signOut(std::function<void()> signedOut)
{
    if (!CoreSocket::CheckNetwork()) {
        GeneralFX::instance->ShowNoInternetPopUp();
        co_return;
    }
    GeneralFX::instance->ShowToast("Logging Out...", 2);
    bool uploaded = false;
    co_await SignedIn::uploadBeforeLeaving(uploaded);
    if (!uploaded) {
        GeneralFX::instance->ShowNoInternetPopUp();
        HomeLink::get().UpdateSettingsUI();
        co_return;
    }

    Platform::get().google->signOut();
    LocalPlayer::_googleid.clear();
    LocalPlayer::_imageURL.clear();
    SignedIn::leave();
    if (signedOut)
        signedOut();

    startRoutine(CoreWebAPI::instance->RigsterUser());
    LocalPlayer::_name = "G" + LocalPlayer::_serverID;
    SignedIn::saveAndShow();
}
