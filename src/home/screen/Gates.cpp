/*
 * Tests the conditions for the online features, tells the player about one that fails, and returns
 * whether the caller may go on. A shut gate may also set off a registration or offer a login, but
 * it does not wait for either to finish.
 */
#include "home/screen/Gates.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/services/CoreFaceBook.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
#include "core/web/NotConnected.h"

namespace {

bool pass(bool isOpen, const QString& refusal)
{
    if (!isOpen)
        GeneralFX::instance->ShowToast(refusal, 2);
    return isOpen;
}

} // namespace

bool Gates::passNetwork()
{
    return pass(CoreSocket::CheckNetwork(), NotConnected::kInternet);
}

bool Gates::passServer()
{
    return pass(CoreSocket::instance->IsConnectionOpen(), NotConnected::kServer);
}

bool Gates::passRegistration()
{
    // The id is read again once the request has started; unless it is there by then, this attempt
    // is refused and a later one can pass.
    if (LocalPlayer::_serverID.isEmpty())
        CoreWebAPI::instance->startRoutine(CoreWebAPI::instance->RigsterUser());
    return pass(!LocalPlayer::_serverID.isEmpty(), NotConnected::kServer);
}

bool Gates::passSocialLogin()
{
    // Both callbacks are empty, so neither answer resumes the action that was held back.
    if (!LocalPlayer::isLoggedIn())
        offerSocialLogin([](bool) {}, [] {});
    return LocalPlayer::isLoggedIn();
}

void Gates::offerSocialLogin(const std::function<void(bool loggedIn)>& onLoginEnded,
                             const std::function<void()>& onDeclined)
{
    // The callback is captured by value, because the dialog can be answered after this call has
    // returned.
    const auto logIn = [onLoginEnded] { CoreFaceBook::instance->LoginFacebook(onLoginEnded); };
    GeneralFX::instance->ShowFacebookDialog(
        "To use this feature you need to login with FaceBook, would you like to login now?", logIn,
        onDeclined);
}
