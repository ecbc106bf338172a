/*
 * Loads a rewarded video and an interstitial at start, and shows either one only if it has
 * finished loading; a show call that finds none loaded asks for a new one and shows nothing. A
 * closed video is replaced at once, an interstitial by the timed request of offerInterstitial or
 * by the next show call. The offer after a settlement also depends on TAV_GameVar::canShowAd,
 * which DelayAdShowHandler sets and the offer clears.
 */
#include "core/services/CoreAdmob.h"

#include "core/HomeLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "platform/Adverts.h"
#include "platform/Log.h"
#include "platform/Platform.h"

CoreAdmob::CoreAdmob(Component* parent) : Component(parent)
{
    instance = this;
}

CoreAdmob::~CoreAdmob() = default;

Chips CoreAdmob::VideoRewardvalue()
{
    // Level 5 is paid 2000 chips, level 6 already 5000.
    return LocalPlayer::_level < 6 ? 2000 : 5000;
}

bool CoreAdmob::checkRewarded() const
{
    return rewardedAd && rewardedAd->isLoaded();
}

void CoreAdmob::ShowRewardedVideo()
{
    if (checkRewarded())
        rewardedAd->show();
    else
        CreateAndLoadRewardedAd();
}

void CoreAdmob::ShowInterstitialAds()
{
    if (interstitial && interstitial->isLoaded())
        interstitial->show();
    else
        RequestInterstitial();
}

void CoreAdmob::offerInterstitial()
{
    if (!TAV_GameVar::canShowAd)
        return;
    ShowInterstitialAds();
    startRoutine(RequestForInterstitialAd(0.5));
    // One permission serves one offer: later settlements return at the check above until the timer
    // sets it again.
    TAV_GameVar::canShowAd = false;
}

void CoreAdmob::onStart()
{
    Platform::get().adverts->initialize();
    CreateAndLoadRewardedAd();
    RequestInterstitial();
}

void CoreAdmob::CreateAndLoadRewardedAd()
{
    Advert::Events events;
    events.earnedReward = [this] { HandleUserEarnedReward(); };
    events.closed = [this] { HandleRewardedAdClosed(); };

    const Platform& platform = Platform::get();
    rewardedAd = platform.adverts->create(Adverts::Kind::Rewarded, platform.config.rewardedAdUnit, events);
    rewardedAd->load();
}

void CoreAdmob::HandleUserEarnedReward()
{
    // Read once, so that the popup names the same amount that was paid.
    const Chips amount = VideoRewardvalue();
    // The video cannot be watched again for the same chips, so they are stored at once.
    LocalPlayer::payAndStore(amount);

    HomeLink& home = HomeLink::get();
    home.showRewardedPopup(QString::number(amount));
    home.updateUI();
    home.restartMusic();
    GeneralFX::instance->PlayClip("popup");
}

void CoreAdmob::HandleRewardedAdClosed()
{
    CreateAndLoadRewardedAd();
}

Routine CoreAdmob::RequestForInterstitialAd(double t)
{
    co_await seconds(t);
    RequestInterstitial();
}

void CoreAdmob::RequestInterstitial()
{
    Advert::Events events;
    events.loaded = [] { platformLog("HandleAdLoaded event received"); };
    events.failedToLoad = [this] { HandleOnAdFailedToLoad(); };
    events.opening = [] { platformLog("HandleAdOpened event received"); };
    events.closed = [this] { HandleOnAdClosed(); };

    const Platform& platform = Platform::get();
    // Destroys the old advert first; the assignment alone would create the new one while the old
    // one still exists.
    interstitial.reset();
    interstitial =
        platform.adverts->create(Adverts::Kind::Interstitial, platform.config.interstitialAdUnit, events);
    interstitial->load();
}

void CoreAdmob::HandleOnAdFailedToLoad()
{
    // With no advert held, the next show call asks for another; nothing is asked for from here.
    interstitial.reset();
}

void CoreAdmob::HandleOnAdClosed()
{
    interstitial.reset();
    HomeLink::get().restartMusic();
}
