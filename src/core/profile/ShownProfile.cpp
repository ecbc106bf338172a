/*
 * Copies LocalPlayer's figures into the properties that views bind to. The static calls act on the
 * ShownProfile constructed last and do nothing when there is none; both end in showNow, which
 * emits shown once the properties are set.
 */
#include "core/profile/ShownProfile.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"

ShownProfile::ShownProfile(QObject* parent) : QObject(parent)
{
    instance = this;
}

void ShownProfile::show()
{
    if (instance)
        instance->showNow();
}

void ShownProfile::askPictureAgain()
{
    if (!instance)
        return;
    // Emptied first, so that a download that failed is tried again.
    instance->socialId = QString();
    instance->pictureAddress = QString();
    instance->showNow();
}

void ShownProfile::showNow()
{
    const Chips chips = LocalPlayer::balance();
    balance = "$" + SharedExtensions::ToBT(chips);
    shortBalance = SharedExtensions::ToKMBT(chips);
    name = LocalPlayer::_name;
    level = QString::number(LocalPlayer::level());
    // Progress is counted in hundredths: 45 gives 0.45, and anything above 100 stays at 1.
    levelProgress = std::min(LocalPlayer::levelProgress() / 100.0, 1.0);

    const bool loggedIn = LocalPlayer::isLoggedIn();
    // An account with both ids counts as a Facebook one, so its picture comes from socialId and
    // the address stays empty.
    const bool usesGoogle = LocalPlayer::_facebookID.isEmpty() && !LocalPlayer::_googleid.isEmpty();
    socialId = loggedIn ? LocalPlayer::_facebookID : QString();
    pictureAddress = loggedIn && usesGoogle ? LocalPlayer::_imageURL : QString();
    avatar = LocalPlayer::_avatarindex;

    account = loggedIn ? "Signed in as " + LocalPlayer::_name : "You are playing as a guest";
    // Gifts wait only for an account.
    if (!loggedIn)
        waitingGifts = 0;
    emit shown();
}
