#pragma once

#include "engine/Chips.h"
#include "engine/Component.h"

#include <QPointer>

#include <memory>

class Advert;

/// Keeps one rewarded video and one interstitial advert loaded, and pays for a watched video.
class CoreAdmob : public Component {
public:
    static inline QPointer<CoreAdmob> instance;

    explicit CoreAdmob(Component* parent);
    ~CoreAdmob() override;

    /// The chips paid for one watched video at the player's level.
    static Chips VideoRewardvalue();

    /// Whether the rewarded video is loaded.
    bool checkRewarded() const;

    // Each shows its advert when it is loaded, and otherwise only asks for a new one.
    void ShowRewardedVideo();
    void ShowInterstitialAds();

    /// The last step of a settlement: shows the interstitial if the pacing timer allows one.
    void offerInterstitial();

private:
    void onStart() override;

    void CreateAndLoadRewardedAd();
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    Routine RequestForInterstitialAd(double t);
    void RequestInterstitial();
    void HandleOnAdFailedToLoad();
    void HandleOnAdClosed();

    std::unique_ptr<Advert> rewardedAd;
    std::unique_ptr<Advert> interstitial;
};
