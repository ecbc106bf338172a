/*
 * Decides whether the sign-in choice is due and starts the chosen sign-in; each choice ends in
 * Hide, which clears the flag that isDue tests.
 */
#include "home/screen/LoginPanel.h"

#include "core/feedback/ButtonClick.h"
#include "core/profile/LocalPlayer.h"
#include "core/services/CoreFaceBook.h"
#include "core/services/SigninSampleScript.h"
#include "core/socket/CoreSocket.h"

bool LoginPanel::isDue()
{
    return CoreSocket::CheckNetwork() && LocalPlayer::isLoginscreen && !LocalPlayer::isLoggedIn();
}

void LoginPanel::Hide()
{
    playButtonClick();
    hide();
    LocalPlayer::isLoginscreen = false;
}

void LoginPanel::onFaceBookButtonClick()
{
    // The login is only started here, and the panel closes without waiting for its result.
    CoreFaceBook::instance->LoginFacebook();
    Hide();
}

void LoginPanel::OnGmailLogin()
{
    SigninSampleScript::instance->OnSignIn();
    Hide();
}
