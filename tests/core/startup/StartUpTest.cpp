/*
 * Boots the game from BootScene and checks where the player arrives and what a quit leaves in the
 * settings. The fixture has already run one frame when a test body begins; HomeScene is a bare
 * component, there only to be arrived at.
 */
#include "core/RewardLink.h"
#include "core/profile/LocalPlayer.h"
#include "core/startup/CoreServices.h"
#include "core/startup/HomeSceneHandler.h"
#include "support/GameTest.h"

namespace {

struct StartUp : GameTest {
    StartUp()
    {
        engine.scenes().add<HomeSceneHandler>("BootScene");
        engine.scenes().add<Component>("HomeScene");
        Scenes::load("BootScene");
        frame();
    }
};

TEST_F(StartUp, ANewPlayerReachesHomeWithoutWaitingForTheRegistration)
{
    run(3.45);
    EXPECT_EQ(engine.scenes().name(), "BootScene");
    run(0.25);
    EXPECT_EQ(engine.scenes().name(), "HomeScene");

    platform.fakeHttp.answer("usercreate", R"({"success": true, "payload": {"id": 4711}})");
    frame();
    engine.quit();
    EXPECT_EQ(platform.fakeSettings.savedText("_serverID"), "4711");
    EXPECT_EQ(platform.fakeSettings.savedText("_logincount"), "1");
}

TEST_F(StartUp, AReturningPlayerKeepsTheirAccountAndTheirWishForNoReminders)
{
    // Stored after the fixture's first frame and still taken up: the login count goes from 4 to 5.
    platform.fakeSettings.setAll({{"_serverID", "7"}, {"_logincount", "4"}, {"_notifications", "False"}});
    run(4);
    EXPECT_TRUE(platform.fakeHttp.requests.isEmpty());
    EXPECT_TRUE(platform.fakeNotifications.scheduled.isEmpty());
    EXPECT_EQ(LocalPlayer::_logincount, 5);
}

TEST_F(StartUp, AQuitSavesTheLiveStatisticsToo)
{
    struct Rewards : RewardLink {
        void SaveRewardData() override
        {
            // Nothing else in the test sets this value, so finding it saved after the quit shows
            // that SaveRewardData was called and its result not overwritten.
            LocalPlayer::_playerstats = "live";
            LocalPlayer::SaveLocalPlayer();
        }
        Linked linked{this};
    } rewards;
    run(1);
    engine.quit();
    EXPECT_EQ(platform.fakeSettings.savedText("_playerstats"), "live");
}

} // namespace
