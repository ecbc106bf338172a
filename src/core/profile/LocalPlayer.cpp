/*
 * Loads, changes and stores the player's profile, which lives in static fields. Loading reads the
 * settings and then puts the figures through the setters' limits. A payment or charge goes to the
 * chips holder first, to the profile's own balance if the holder has not written it there, and
 * then to storage. Saving does nothing until a load has run, so the load must come first.
 */
#include "core/profile/LocalPlayer.h"

#include "core/RewardLink.h"
#include "core/profile/ProfileKeys.h"
#include "core/profile/ShownProfile.h"
#include "core/profile/StoredText.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/NotificationManagerAndroid.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {

/// An edited settings file must not bring in what the setters would refuse.
void clampLoadedValues()
{
    using P = LocalPlayer;
    // Each setter is handed its own field's value, which pulls a figure outside the limits back to
    // them: a loaded balance of -50 becomes 0.
    P::setBalance(P::_balance);
    P::setMoney(P::_botMoney);
    P::setTournmentWinAmount(P::_tournmentwin);
    P::setTournmentStatBalance(P::_tournmentstatValue);
    P::setLevelProgress(P::_levelProgres);
    // Rewrites the login text in the form the setter gives it; a text that does not read as a bool
    // becomes the one for false.
    P::setLoggedIn(P::isLoggedIn());
    P::_level = std::max<qint64>(P::_level, 1);
}

void cancelReminders()
{
    TAV_GameVar::LogString("notification is disabled");
    if (const auto& reminders = NotificationManagerAndroid::Instance) {
        reminders->CheckPlayerNotificationStatus();
        reminders->CancleNotification();
    }
}

} // namespace

void LocalPlayer::LoadLocalPlayer()
{
    isInitialized = true;
    friends.clear();
    paidSinceReport_ = 0;
    ProfileKeys::read(*Platform::get().settings);
    clampLoadedValues();
    if (!_notifications)
        cancelReminders();
}

void LocalPlayer::SaveLocalPlayer()
{
    if (!isInitialized)
        return;
    // Whatever ends the game next, a kill included, it leaves the balance of its holder's choosing. The
    // profile goes on showing its own.
    StoredSettings& settings = *Platform::get().settings;
    settings.setAll(ProfileKeys::entries(holder_ ? holder_->balanceToStore() : _balance));
    settings.save();
    // Whatever has changed is stored, and so it is shown: no screen lags behind a payment, a gift, a
    // registration or a login.
    ShownProfile::show();
}

void LocalPlayer::setBalance(Chips value)
{
    _balance = std::max<Chips>(value, 0);
}

void LocalPlayer::addToBalance(Chips change)
{
    setBalance(saturatingAdd(_balance, change));
}

void LocalPlayer::payAndStore(Chips amount)
{
    if (amount > 0) {
        // Counted whether or not a holder takes the chips, since the count concerns what the
        // server was last told, not who keeps the balance.
        paidSinceReport_ = saturatingAdd(paidSinceReport_, amount);
        // A true from `receive` means the profile already has the chips, so adding them here too
        // would pay twice.
        if (!(holder_ && holder_->receive(amount)))
            addToBalance(amount);
    }
    storeWithRewards();
}

void LocalPlayer::chargeAndStore(Chips amount)
{
    if (amount > 0) {
        // The count is signed and may fall below 0: 100 paid and then 300 charged leave -200.
        paidSinceReport_ = saturatingAdd(paidSinceReport_, -amount);
        if (!(holder_ && holder_->receive(-amount)))
            addToBalance(-amount);
    }
    storeWithRewards();
}

void LocalPlayer::storeWithRewards()
{
    if (RewardLink::exists())
        RewardLink::get().SaveRewardData();
    else
        SaveLocalPlayer();
}

void LocalPlayer::releaseChips(const ChipsHolder* holder)
{
    // Another holder may have been set since; a late release by the earlier one must not unset it.
    if (holder_ == holder)
        holder_ = nullptr;
}

void LocalPlayer::setMoney(Chips value)
{
    _botMoney = std::max<Chips>(value, 0);
}

void LocalPlayer::setTournmentWinAmount(Chips value)
{
    _tournmentwin = std::max<Chips>(value, 0);
}

void LocalPlayer::setTournmentStatBalance(Chips value)
{
    _tournmentstatValue = std::max<Chips>(value, 0);
}

void LocalPlayer::setLevel(qint64 value)
{
    _level = std::max<qint64>(value, 1);
    TAV_GameVar::LogString(QStringLiteral("SETTING TO: %1").arg(value));
}

void LocalPlayer::setLevelProgress(float percent)
{
    // Written as a comparison that NaN fails, so NaN becomes 0 as well as negative values.
    _levelProgres = percent >= 0 ? percent : 0;
}

bool LocalPlayer::isLoggedIn()
{
    return StoredText::read<bool>(_fbLoginState).value_or(false);
}

void LocalPlayer::setLoggedIn(bool loggedIn)
{
    _fbLoginState = StoredText::write(loggedIn);
}

int LocalPlayer::storedLevel()
{
    // Reads the settings rather than `_level`, and falls back to level 1 when the text there gives
    // no int.
    return StoredText::read<int>(Platform::get().settings->text("_level")).value_or(1);
}
