/*
 * Plays the mystery gift as overlapping routines: one grows the gift while another steps through
 * its frames, launches the coins, then pays, shrinks and hides it. The prize is drawn and the
 * stamp renewed late in that sequence, so a gift cut short before then pays nothing and stays due.
 * The component stays active until the final hide, which keeps a second Display from starting
 * another payment.
 */
#include "rewards/prizes/MysteryGiftAnimation.h"

#include "core/HomeLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "rewards/ChipTexts.h"
#include "rewards/prizes/LevelPrizeTable.h"
#include "rewards/prizes/TimedPrize.h"

namespace {

constexpr double kScalingSeconds = 0.36;

constexpr int kUnlatchedFrame = 2;
constexpr int kOpenFrame = 6;
constexpr int kLastFrame = 9;
constexpr double kFrameSeconds = 0.2;

constexpr int kCoinCount = 12;
constexpr double kSecondsBetweenCoins = 0.09;
constexpr double kCoinScreenWidthsPerSecond = 0.5;

} // namespace

MysteryGiftAnimation::MysteryGiftAnimation(Component* parent) : Component(parent, Hidden) {}

void MysteryGiftAnimation::Display()
{
    // Tests the shortest interval, 4 hours, because mystery() draws a new one at every call and
    // could refuse a gift that was just on offer.
    if (isActive() || !TimedPrize::earliestMystery().isDue())
        return;
    frame = 0;
    prizeText = QString();
    Coins.assign(QList<FlyingCoin>(kCoinCount));
    show();
    startRoutine(MystryGiftScalingAnimation());
    startRoutine(MystryAnimation());
}

Routine MysteryGiftAnimation::MystryGiftScalingAnimation()
{
    return tween(kScalingSeconds, [this](double share) { size = share; });
}

Routine MysteryGiftAnimation::MystryAnimation()
{
    co_await showFrames(0, kOpenFrame);
    // Started and not awaited, so the coins fly while the frames go on.
    startRoutine(MystryGiftChipAnimation());
    co_await seconds(0.5);
    co_await showFrames(kOpenFrame, kLastFrame);
    co_await mystryGiftScalingAnimation();
}

Routine MysteryGiftAnimation::showFrames(int first, int last)
{
    for (int next = first; next <= last; ++next) {
        frame = next;
        if (next == kUnlatchedFrame)
            GeneralFX::instance->PlayClip("cheatbox");
        co_await seconds(kFrameSeconds);
    }
}

Routine MysteryGiftAnimation::MystryGiftChipAnimation()
{
    // The flights overlap, as none is waited for: the twelfth coin leaves 11 * 0.09 = 0.99 seconds
    // after the first.
    for (int coin = 0; coin < Coins.count(); ++coin) {
        startRoutine(MoveChip(coin));
        co_await seconds(kSecondsBetweenCoins);
    }
}

Routine MysteryGiftAnimation::MoveChip(int coin)
{
    // The speed is fixed, so the time follows the distance: 0.5 screen widths at 0.5 a second take
    // 1 second.
    return tween(coinDistance_ / kCoinScreenWidthsPerSecond,
                 [this, coin](double share) { Coins.set(coin, {.flying = share < 1, .progress = share}); });
}

Routine MysteryGiftAnimation::mystryGiftScalingAnimation()
{
    co_await seconds(0.5);
    pay();
    const std::function<void(double)> shrink = [this](double share) { size = 1 - share; };
    co_await tween(kScalingSeconds, shrink);
    co_await seconds(2);
    hide();
}

void MysteryGiftAnimation::pay()
{
    const Chips prize = LevelPrizeTable::drawBonus(LevelPrizeTable::bonusList(LocalPlayer::storedLevel()));
    LocalPlayer::_mystrytime = TimedPrize::stampNow();
    // One save holds both, as for the other timed prizes.
    LocalPlayer::payAndStore(prize);

    prizeText = prizeLabel(prize);
    GeneralFX::instance->ShowToast("You Won " + prizeLabel(prize), 2.5);
    HomeLink::get().updateUI();
}
