/*
 * Checks when the chip store credits a purchase and which amounts it turns down.
 */
#include "home/panels/HomeSceneStore.h"

#include "core/profile/LocalPlayer.h"
#include "platform/standin/StandInSheet.h"
#include "support/GameTest.h"

namespace {

using ChipStore = GameTest;

TEST_F(ChipStore, APaidPurchaseIsSavedAtOnceEvenIfThePanelIsGone)
{
    auto& store = spawn<HomeSceneStore>();
    store.Display();
    store.buy(1);
    // The panel is gone a frame before the payment is accepted, so the credit of 150,000 on top of
    // 10,000 cannot depend on it.
    store.destroy();
    frame();

    StandInSheet::instance->accept({});
    frame();
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), "160000");
    EXPECT_EQ(platform.fakeSettings.savedText("_isbuyer"), "True");
}

TEST_F(ChipStore, AnAmountThatIsNotAPositiveWholeNumberCreditsNothing)
{
    // The last amount has digits only, but overflows 64 bits.
    for (const char* amount : {"", "0", "-500", "1.5", "50K", "99999999999999999999"})
        HomeSceneStore::OnAIPComplete(amount);
    EXPECT_EQ(LocalPlayer::balance(), 10'000);
    EXPECT_FALSE(LocalPlayer::_isbuyer);
    EXPECT_TRUE(toasts().isEmpty());
}

} // namespace
