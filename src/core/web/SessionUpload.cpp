/*
 * Builds the upload record from the static fields of LocalPlayer, read at the moment of the call.
 * One helper fills the profile half and another the daily tasks, with numbers and flags turned
 * into text by the two text overloads; sessionOfLocalPlayer joins the halves. Nothing here changes
 * the profile or sends anything.
 */
#include "core/web/SessionUpload.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/SignedIn.h"

namespace {

QString text(std::integral auto number)
{
    return QString::number(number);
}

// A bool is also std::integral, but for an exact match a plain function wins over a template, so a
// flag becomes "True" or "False" rather than going through the number overload.
QString text(bool flag)
{
    return flag ? "True" : "False";
}

// Adds unpaid to the uploaded balance only: with 500 in the profile and 200 unpaid the record says
// "700", while the profile keeps 500. A sum beyond the range stays at its limit instead of
// wrapping.
ProfileTexts profileTexts(Chips unpaid)
{
    // Designated initializers must keep the order in which ProfileTexts declares its fields. Two
    // are left out: appid keeps its default, GameAppId, and gameplayedpractice stays a null
    // string.
    return {
        .username = LocalPlayer::_name,
        .userstats = LocalPlayer::_playerstats,
        .email = LocalPlayer::_emailid,
        .balance = text(saturatingAdd(LocalPlayer::_balance, unpaid)),
        .gameplayedOffline = text(LocalPlayer::gameplayerofflineno),
        .gameplayedonline = text(LocalPlayer::gameplayeronlineno),
        .level = text(LocalPlayer::_level),
        // A social id goes onto a record only once the server has said that the record is its account's,
        // or that the account has none and this one becomes it.
        .userid = SignedIn::isNamedOnUploads() ? LocalPlayer::_facebookID : "0",
        .platform = TAV_GameVar::platform,
        .avatar_id = text(LocalPlayer::_avatarindex),
        ._rewardprevious = LocalPlayer::_rewardprevious,
        ._rewardsatus = LocalPlayer::_rewardsatus,
        ._rewarddata = LocalPlayer::_rewarddata,
        .multibalance = text(LocalPlayer::_tournmentwin),
    };
}

DailyTaskTexts dailyTaskTexts()
{
    return {
        ._dailybettask1 = text(LocalPlayer::_dailybettask1),
        ._dailywintask1 = text(LocalPlayer::_dailywintask1),
        ._dailyroundtask2 = text(LocalPlayer::_dailyroundtask2),
        ._dailybetspottask3 = text(LocalPlayer::_dailybetspottask3),
        ._dailybetunlocktask4 = text(LocalPlayer::_dailybetunlocktask4),
        ._task1completed = text(LocalPlayer::_task1completed),
        ._task2completed = text(LocalPlayer::_task2completed),
        ._task3completed = text(LocalPlayer::_task3completed),
        ._task4completed = text(LocalPlayer::_task4completed),
        ._collectedtask1 = text(LocalPlayer::_collectedtask1),
        ._collectedtask2 = text(LocalPlayer::_collectedtask2),
        ._collectedtask3 = text(LocalPlayer::_collectedtask3),
        ._collectedtask4 = text(LocalPlayer::_collectedtask4),
        ._language = text(LocalPlayer::_language),
        ._activetask1 = text(LocalPlayer::_activetask1),
        ._activetask2 = text(LocalPlayer::_activetask2),
        ._activetask3 = text(LocalPlayer::_activetask3),
        ._activetask4 = text(LocalPlayer::_activetask4),
        ._previoustask4number = text(LocalPlayer::_previoustask4number),
        ._dailytaskreward1 = text(LocalPlayer::_dailytaskreward1),
        ._dailytaskreward2 = text(LocalPlayer::_dailytaskreward2),
        ._dailytaskreward3 = text(LocalPlayer::_dailytaskreward3),
        ._dailytaskreward4 = text(LocalPlayer::_dailytaskreward4),
        ._previoustask4complete = text(LocalPlayer::_previoustask4complete),
    };
}

} // namespace

UserSession sessionOfLocalPlayer(Chips unpaid)
{
    // The braces fill the bases of UserSession in the order it lists them, so the profile half
    // must come first.
    return {profileTexts(unpaid), dailyTaskTexts()};
}
