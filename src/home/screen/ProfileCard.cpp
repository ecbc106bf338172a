/*
 * Copies the local player's profile into the fields that the card shows; refresh differs from
 * showFigures only in clearing the picture's fields beforehand.
 */
#include "home/screen/ProfileCard.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"

void ProfileCard::showFigures()
{
    PlayerBalance = "$" + SharedExtensions::ToBT(LocalPlayer::balance());
    Playerlevel = QString::number(LocalPlayer::level());
    PlayerName = LocalPlayer::_name;
    // Progress counts in hundredths: 45 becomes 0.45, and 130 is cut to 1.
    PlayerLevelProgress = std::min(LocalPlayer::levelProgress() / 100.0, 1.0);
    const bool loggedIn = LocalPlayer::isLoggedIn();
    // The Facebook id takes precedence, so a player with both ids gets a socialId and no address.
    const bool usesGoogle = LocalPlayer::_facebookID.isEmpty() && !LocalPlayer::_googleid.isEmpty();
    socialId = loggedIn ? LocalPlayer::_facebookID : QString();
    pictureAddress = loggedIn && usesGoogle ? LocalPlayer::_imageURL : QString();
    avatar = LocalPlayer::_avatarindex;
}

void ProfileCard::refresh()
{
    LoadProfilePicture();
}

void ProfileCard::LoadProfilePicture()
{
    // Emptied first, so that a download that failed is tried again.
    socialId = QString();
    pictureAddress = QString();
    showFigures();
}
