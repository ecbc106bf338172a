#pragma once

#include "core/HomeLink.h"
#include "core/profile/LocalPlayer.h"
#include "core/web/CoreWebAPI.h"

/// The steps that the social-network login and the Google sign-in share.
namespace SignedIn {

/// A player who has not chosen an avatar gets the account's picture.
inline void enter()
{
    LocalPlayer::setLoggedIn(true);
    LocalPlayer::isLoginscreen = false;
    if (LocalPlayer::_avatarindex == LocalPlayer::kNoAvatar)
        LocalPlayer::_avatarindex = LocalPlayer::kSocialPicture;
}

/// An account is left only once the server holds it as it is now: a later login to it restores that
/// record, and a link that the server never learnt would pay the link bonus again.
inline Routine uploadBeforeLeaving(bool& accepted)
{
    return CoreWebAPI::instance->UpdateUserSeesion([&accepted](bool verdict) { accepted = verdict; });
}

inline void leave()
{
    LocalPlayer::setLoggedIn(false);
    LocalPlayer::isLoginscreen = true;
}

inline void saveAndShow()
{
    LocalPlayer::SaveLocalPlayer();
    HomeLink::get().UpdateSettingsUI();
    HomeLink::get().updateUI();
}

} // namespace SignedIn
