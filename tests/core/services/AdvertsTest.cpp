#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/startup/CoreServices.h"
#include "support/GameTest.h"
#include "support/ObservedHome.h"

using testing::ElementsAre;

namespace {

struct Advertising : GameTest {
    CoreAdmob& adverts = services.adverts;
    StandInSheet& sheet = services.standInSheet;
};

TEST_F(Advertising, OnlyAVideoWatchedToItsEndPays)
{
    const ObservedHome home;
    LocalPlayer::setLevel(5);
    adverts.ShowRewardedVideo();
    sheet.decline();
    adverts.ShowRewardedVideo();
    sheet.fail();
    EXPECT_EQ(LocalPlayer::balance(), 10'000);

    adverts.ShowRewardedVideo();
    sheet.accept({});
    // The video has already paid, so a second acceptance adds nothing to the 2'000.
    sheet.accept({});
    EXPECT_EQ(LocalPlayer::balance(), 12'000);
    EXPECT_THAT(home.calls, ElementsAre("paid 2000", "header", "music"));
    EXPECT_TRUE(adverts.checkRewarded());
}

TEST_F(Advertising, EventsAfterTheHomeScreenIsGoneStillPayButLeaveItAlone)
{
    LocalPlayer::setLevel(6);
    auto home = std::make_unique<ObservedHome>();
    adverts.ShowRewardedVideo();
    home.reset();

    sheet.accept({});
    adverts.ShowInterstitialAds();
    sheet.accept({});

    EXPECT_EQ(LocalPlayer::balance(), 15'000);
    EXPECT_THAT(platform.fakeAudio.looping, testing::IsEmpty());
}

TEST_F(Advertising, ASettlementShowsOneInterstitialEveryFiveMinutes)
{
    // The first round ends 0.2 - 0.1 + 5.9 = 6 seconds after the advert fell due, so 294 more
    // seconds reach the next due time at 600.
    for (const double untilDue : {300, 294}) {
        run(untilDue - 0.1);
        adverts.offerInterstitial();
        EXPECT_FALSE(sheet.isActive());

        run(0.2);
        adverts.offerInterstitial();
        EXPECT_TRUE(sheet.isActive());
        EXPECT_FALSE(TAV_GameVar::canShowAd);
        run(5.9);
        EXPECT_FALSE(sheet.isActive());
    }
}

} // namespace
