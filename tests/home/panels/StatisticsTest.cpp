/*
 * Checks the statistics panel and the profile editor inside it. Opening the panel works out
 * figures from the player's level, balance and totals, writes them back to those shared totals,
 * and asks the server for the rank. The editor holds a chosen picture back until a name is
 * accepted. Several tests turn on order: what happens to an answer that comes after the player or
 * the name has changed.
 */
#include "home/panels/HomeSceneStatistics.h"

#include "core/profile/LocalPlayer.h"
#include "core/startup/CoreServices.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"

namespace {

struct StatisticsTest : GameTest {
    GameRewards& rewards = spawn<GameRewards>();
    HomeSceneStatistics& panel = spawn<HomeSceneStatistics>();
    // Refers into the panel, so it must stay declared after it.
    ProfileEditor& editor = panel.EditBox;
};

} // namespace

TEST_F(StatisticsTest, WorksOutTheFiguresThatTravelWithTheProfile)
{
    struct Case {
        qint64 level;
        Chips balance, bet, won;
        const char* figures;
    };
    for (const Case c :
         {Case{.level = 1, .balance = 9'999, .bet = 0, .won = 50, .figures = "1 0 0%"},
          Case{.level = 3, .balance = 10'000, .bet = 3, .won = 1, .figures = "2 1 33%"},
          Case{.level = 250, .balance = 1'000'000'000, .bet = 100, .won = 150, .figures = "17 3 150%"}}) {
        LocalPlayer::setLevel(c.level);
        LocalPlayer::setBalance(c.balance);
        // A reference to the shared totals, not a copy, so the figures that Display writes there
        // can be read below.
        PlayerStatistics& totals = GameRewards::playerStats = {.TBetAmt = c.bet, .TwinAmt = c.won};
        panel.Display();
        EXPECT_EQ(QStringList({panel.TableMP, panel.TableSP, panel.WinRate}).join(' '), c.figures);
        EXPECT_EQ(QString("%1 %2 %3%").arg(totals.uMultiplayer).arg(totals.UTournment).arg(totals.Winrate),
                  c.figures);
    }
}

TEST_F(StatisticsTest, AFailedRequestKeepsTheRank)
{
    panel.Display();
    platform.fakeHttp.answer("otherplayer", R"({"success":true,"message":"12"})");
    frame();
    panel.Display();
    platform.fakeHttp.fail("otherplayer");
    frame();
    EXPECT_EQ(panel.playerrank.get(), "Rank :12");
}

TEST_F(StatisticsTest, ARankThatArrivesAfterItsRecordWasLeftIsNotShown)
{
    LocalPlayer::_serverID = "7";
    panel.Display();
    LocalPlayer::_serverID = "8";
    // The address still names player 7, who asked, though player 8 is now the current one.
    platform.fakeHttp.answer("otherplayer/9/7", R"({"success":true,"message":"12"})");
    frame();
    EXPECT_FALSE(panel.playerrank.get().contains("12"));
}

TEST_F(StatisticsTest, OnlyAShortPlainNameSavesTheChanges)
{
    // No cell has this picture, so the editor opens on the cell for none.
    LocalPlayer::_avatarindex = 99;
    panel.Display();
    editor.onEditBoxDIsplay();
    EXPECT_EQ(editor.selectedCell, ProfileEditor::NoPictureCell);
    editor.onAvatarClick(3);

    // The second name has 13 characters, one too many. A trailing line break and a letter outside
    // ASCII are refused as well.
    for (const char* name : {"", "Thirteenchars", "A B", "AB\n", "A_B", "Zoë"}) {
        editor.SaveEditChanges(name);
        EXPECT_TRUE(editor.isActive()) << name;
    }
    EXPECT_EQ(LocalPlayer::_avatarindex, 99);

    editor.SaveEditChanges("Twelve123456");
    EXPECT_FALSE(editor.isActive());
    EXPECT_EQ(panel.profile->name.get(), "Twelve123456");
    EXPECT_EQ(LocalPlayer::_avatarindex, 3);
}

TEST_F(StatisticsTest, ANameThatThePlayerChoseIsNotReplacedByTheAccountsNameComingLater)
{
    services.facebook.LoginFacebook();
    platform.fakeSocial.acceptLogin("555");
    // The new name is saved while the account's name is still being asked for.
    editor.SaveEditChanges("Annie");
    platform.fakeSocial.answer("me?fields=id,name", R"({"name": "Ann Lee"})");
    EXPECT_EQ(LocalPlayer::_name, "Annie");
}

TEST_F(StatisticsTest, TheSocialPictureIsChosenOnlyIfTheLoginComesInTime)
{
    panel.Display();
    editor.onEditBoxDIsplay();
    for (const bool logsIn : {false, true}) {
        editor.onAvatarClick(ProfileEditor::SocialCell);
        EXPECT_TRUE(dialog().contains("login with FaceBook"));
        // The login state is set before the wait, which is long enough for the editor to give up
        // when it stays false.
        LocalPlayer::setLoggedIn(logsIn);
        run(8);
        EXPECT_EQ(editor.AvatarIndex, logsIn ? LocalPlayer::kSocialPicture : LocalPlayer::kNoAvatar);
    }
}
