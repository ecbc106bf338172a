/*
 * Steps the splash and loading screens through simulated time and reads the text they show.
 * Progress outlives the screen that showed it: a later screen picks up the figure that a destroyed
 * one left behind, which is why some tests spawn two in sequence.
 */
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/startup/LoadingScreenGameScene.h"
#include "core/startup/LoadingScreenbar.h"
#include "core/startup/SplashLoadingCoreScene.h"
#include "core/startup/SplashLoadingHome.h"
#include "support/GameTest.h"
#include "support/ObservedHome.h"

namespace {

using ProgressScreens = GameTest;

TEST_F(ProgressScreens, TheHomeSplashGoesOnWhereTheFirstStoppedAndWaitsAtNinety)
{
    auto& first = spawn<SplashLoadingCoreScene>();
    run(1.6);
    EXPECT_EQ(first.ProgressPercent.get(), "4 %");
    first.destroy();

    const auto& second = spawn<SplashLoadingHome>();
    frame();
    EXPECT_EQ(second.ProgressPercent.get(), "4 %");
    run(60);
    EXPECT_EQ(second.ProgressPercent.get(), "90 %");
}

TEST_F(ProgressScreens, AClosedSplashStaysFullAndTellsTheHomeScreenFromTheSecondStartOn)
{
    const ObservedHome home;
    for (const int starts : {1, 2}) {
        LocalPlayer::_logincount = starts;
        auto& splash = spawn<SplashLoadingHome>();
        frame();
        splash.CloseLoading();
        run(1.4);
        EXPECT_EQ(splash.ProgressPercent.get(), "100 %");
        EXPECT_TRUE(splash.isActive());
        run(0.1);
        EXPECT_FALSE(splash.isActive());
        // home lives through both passes, so its calls add up: none after the first start, one
        // after the second.
        EXPECT_EQ(home.calls.size(), starts - 1);
    }
}

TEST_F(ProgressScreens, TheLobbyBarFollowsTheLoadAndHandsOverToTheTable)
{
    auto& bar = spawn<LoadingScreenbar>();
    bar.show();
    for (const auto& [loaded, text] :
         {std::pair{0.5F, "Loading graphics50 %"}, {0.8F, "Loading Table80 %"}}) {
        // The share picks the caption as well as the number, so 0.5 and 0.8 give different words.
        // The table's screen below opens with the 80 of the last pass.
        TAV_GameVar::RealtimeLoadingPercentage = loaded;
        frame();
        EXPECT_EQ(bar.ProgressPercent.get(), text);
    }
    bar.destroy();

    auto& table = spawn<LoadingScreenGameScene>();
    frame();
    EXPECT_EQ(table.ProgressPercent.get(), "80 %");
    table.CloseLoading();
    run(1.5);
    EXPECT_FALSE(table.isActive());
    EXPECT_EQ(TAV_GameVar::LoadingText, 0);
}

} // namespace
