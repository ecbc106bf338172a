/*
 * Turns the taps on the settings panel into changes of the local profile, logins and logouts, or
 * the opening of another panel. The profile holds the truth: a switch is flipped there first, and
 * UpdateSettingsUI then copies the profile's values into the observables that the view shows.
 * OnUIButtonClick sorts the taps by name, while the login choices and the store link have handlers
 * of their own.
 */
#include "home/panels/HomeSceneSettings.h"

#include "core/HomeLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/CoreFaceBook.h"
#include "core/services/NotificationManagerAndroid.h"
#include "core/services/SigninSampleScript.h"
#include "home/screen/Gates.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

void flipSounds()
{
    TAV_GameVar::LogEventToFirebase("Sound_Clicked");
    LocalPlayer::_sounds = !LocalPlayer::_sounds;
}

void flipMusic()
{
    TAV_GameVar::LogEventToFirebase("Music_Clicked");
    LocalPlayer::_ismusicenabled = !LocalPlayer::_ismusicenabled;
    HomeLink::get().restartMusic();
}

void flipNotifications()
{
    // Flipped before the test, which therefore reads the new value: switching on reschedules the
    // notifications and switching off cancels them.
    LocalPlayer::_notifications = !LocalPlayer::_notifications;
    if (LocalPlayer::_notifications) {
        platformLog("notification rescheduled");
        NotificationManagerAndroid::Instance->RescheduleAllNotification();
    } else {
        platformLog("notification cancled");
        NotificationManagerAndroid::Instance->CancleNotification();
    }
}

void logOut()
{
    // Told only once the account is left: a logout waits for the server to take the account's upload first.
    auto told = [] { GeneralFX::instance->ShowToast("You are logged out", 2); };
    // With both ids present, only the Facebook logout is started; with neither, nothing happens
    // and no toast is shown.
    if (!LocalPlayer::_facebookID.isEmpty())
        CoreFaceBook::instance->LogoutFacebook(std::move(told));
    else if (!LocalPlayer::_googleid.isEmpty())
        SigninSampleScript::instance->OnSignOut(std::move(told));
}

} // namespace

// Both panels are held by reference, so they must outlive this one.
HomeSceneSettings::HomeSceneSettings(Component* parent, HomePanel& rules, HomePanel& feedback)
    : HomePanel(parent), rules_(rules), feedback_(feedback)
{
    versionNo = "V." + Platform::get().config.version;
}

void HomeSceneSettings::Display()
{
    // Comes before show, so that the panel opens with the profile's present values.
    UpdateSettingsUI();
    show();
}

void HomeSceneSettings::UpdateSettingsUI()
{
    const bool loggedIn = LocalPlayer::isLoggedIn();
    sound = LocalPlayer::_sounds;
    music = LocalPlayer::_ismusicenabled;
    notification = LocalPlayer::_notifications;
    fblogout = loggedIn ? "LOGOUT" : "LOGIN";
    HomeLink::get().updateUI();
}

void HomeSceneSettings::OnUIButtonClick(const QString& name)
{
    GeneralFX::instance->PlayClip("click_button_sound");
    if (name == "back")
        return hide();
    if (name == "loginpopup")
        return logInOrOut();

    // A name handled here goes on to the refresh at the end. An unknown name, or feedback when the
    // network check fails, returns before it. The network is checked for feedback only, as &&
    // stops at any other name.
    if (name == "sounds")
        flipSounds();
    else if (name == "music")
        flipMusic();
    else if (name == "notifications")
        flipNotifications();
    else if (name == "rules")
        rules_.Display();
    else if (name == "feedback" && Gates::passNetwork())
        feedback_.Display();
    else
        return;
    UpdateSettingsUI();
}

void HomeSceneSettings::logInOrOut()
{
    if (!Gates::passNetwork())
        return;
    TAV_GameVar::LogEventToFirebase("Login_Clicked");
    if (LocalPlayer::isLoggedIn())
        logOut();
    else
        loginpopup = true;
}

void HomeSceneSettings::onFaceBookButtonClick()
{
    // The login is only started here; the panel closes without waiting for its outcome.
    CoreFaceBook::instance->LoginFacebook();
    Hide();
}

void HomeSceneSettings::onGmailLogin()
{
    SigninSampleScript::instance->OnSignIn();
    Hide();
}

void HomeSceneSettings::oNUpdateBtnClick()
{
    Platform::get().browser->open(Platform::get().config.storePage);
}
