/*
 * Backs the two offers of the home screen. The label and the dialog take the amount from the same
 * helper, so they word it alike. A video runs only after the network and its availability have
 * been checked, while an invitation is counted one second after the share call, whose outcome is
 * not consulted.
 */
#include "home/screen/HomeOffers.h"

#include "core/HomeLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/SharedExtensions.h"
#include "core/services/CoreAdmob.h"
#include "core/socket/CoreSocket.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "rewards/ladder/GameRewards.h"

namespace {

QString videoReward()
{
    return SharedExtensions::ToKMB(CoreAdmob::VideoRewardvalue());
}

} // namespace

void HomeOffers::refresh()
{
    watchVideoText = "+$" + videoReward();
}

void HomeOffers::offerVideo()
{
    GeneralFX::instance->ShowDialog("Would you like to watch video and \nget " + videoReward() + " Chips ?",
                                    true, WatchVideo, [] {});
}

void HomeOffers::WatchVideo()
{
    if (!CoreSocket::CheckNetwork()) {
        GeneralFX::instance->ShowToast("Your Not connected to Internet", 2);
    } else if (CoreAdmob::instance->checkRewarded()) {
        // The music stops only once a video is known to be available, so a refusal leaves it
        // playing.
        GeneralFX::instance->StopClip("bgmusic");
        CoreAdmob::instance->ShowRewardedVideo();
        HomeLink::get().restartMusic();
    } else {
        GeneralFX::instance->ShowToast("Sorry Video Not available.", 2);
    }
}

Routine HomeOffers::inviteFrnd()
{
    const Platform& platform = Platform::get();
    platform.share->share("Play Zendral Baccarat with me",
                          "There is a seat for you at my table: " + platform.config.storePage);
    co_await seconds(1);
    // This is a reference into the shared task state, so the assignment changes the count itself.
    // It comes before updateUI, so that the refresh works from the new count.
    auto& invitations = GameRewards::RewardsTaskVariable.invite;
    invitations = saturatingAdd(invitations, 1);
    HomeLink::get().updateUI();
    HomeLink::get().restartMusic();
}
