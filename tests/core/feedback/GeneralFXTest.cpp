/*
 * Raises toasts, banners, dialogs and popups on the one shared GeneralFX and checks what is shown,
 * heard and answered. A test moves time with run() or frame(), presses buttons by their text or
 * calls the popup's own click method, and then reads the lists of open popups and the platform
 * fakes. Callbacks write their text into one list, which is compared in order, so the order of the
 * calls in a test is part of what it checks.
 */
#include "core/feedback/GeneralFX.h"

#include "core/feedback/BlinkObject.h"
#include "core/feedback/MoreGamesPop.h"
#include "core/feedback/RatingPop.h"
#include "core/profile/LocalPlayer.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Feedback : GameTest {
    GeneralFX& fx = *GeneralFX::instance;
    QStringList answers;

    // The callback captures the running test and appends to its list, so the list shows both which
    // callbacks ran and in what order.
    GeneralFX::Callback note(const QString& text)
    {
        return [this, text] { answers << text; };
    }
};

TEST_F(Feedback, SoundsAndMusicFollowTheirOwnSwitches)
{
    // First sounds are on and music is off, then the other way round. The clip "popup" must
    // therefore be missing from the played list, and the music must start at the second request.
    LocalPlayer::_ismusicenabled = false;
    fx.PlayClip("ButtonClick");
    fx.Playmusic("bgmusic");
    EXPECT_THAT(platform.fakeAudio.looping, IsEmpty());

    LocalPlayer::_sounds = false;
    LocalPlayer::_ismusicenabled = true;
    fx.PlayClip("popup");
    fx.Playmusic("bgmusic");
    EXPECT_THAT(platform.fakeAudio.played, ElementsAre("buttonclick"));
    EXPECT_THAT(platform.fakeAudio.looping, ElementsAre("bgmusic"));

    // The music was started as "bgmusic", so stopping it must not depend on the case of the name.
    fx.StopClip("BGMusic");
    EXPECT_THAT(platform.fakeAudio.looping, IsEmpty());
}

TEST_F(Feedback, ToastsAndBannersLastTheirOwnTime)
{
    fx.ShowToast("long", 5);
    fx.ShowToast("short", 1);
    fx.ShowLvlUpPop("8000");

    // Checks stand just before and at the end of each time: at 0.9 s both toasts are up, at 1 s
    // the short one is gone, at 3.9 s the banner is still up, and at 4.9 s it is gone while the
    // toast of 5 s remains.
    run(0.9);
    EXPECT_THAT(toasts(), ElementsAre("long", "short"));
    run(0.1);
    EXPECT_THAT(toasts(), ElementsAre("long"));
    run(2.9);
    EXPECT_THAT(banners(), ElementsAre("$8000 CHIPS"));
    run(1);
    EXPECT_THAT(banners(), IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre("long"));
    EXPECT_THAT(platform.fakeAudio.played, ElementsAre("popup", "popup", "level_up_sound"));
}

TEST_F(Feedback, ADialogRunsOnlyTheCallbackOfItsButton)
{
    fx.ShowDialog("behind", false, note("yes behind"), note("no behind"));
    fx.ShowDialog("in front", false, note("yes in front"), note("no in front"));

    // With a capital this answer closes nothing and runs no callback. The later answers go to the
    // front dialog first and then to the one behind it.
    answer("Yes");
    EXPECT_EQ(dialog(), "in front");
    answer("no");
    answer("yes");
    EXPECT_THAT(answers, ElementsAre("no in front", "yes behind"));
    EXPECT_EQ(dialog(), "");
}

TEST_F(Feedback, ARaiserKnowsItsOwnDialogWhateverTheOthersSay)
{
    PopupHandle own;
    // Both dialogs show the same text, so the text cannot tell them apart. The first "yes" goes to
    // the newer dialog and must leave this handle open.
    own.hold(fx.ShowNonDestroyDialog("Lost.", note("own")));
    fx.ShowNonDestroyDialog("Lost.", note("other"));
    EXPECT_TRUE(own.isOpen());
    answer("yes");
    EXPECT_TRUE(own.isOpen());
    answer("yes");
    EXPECT_FALSE(own.isOpen());
    EXPECT_THAT(answers, ElementsAre("other", "own"));
}

TEST_F(Feedback, TheBackKeyClosesTheNewestPopupAndAnswersADialogWithItsLastButton)
{
    fx.ShowNonDestroyDialog("only OK", note("ok"));
    fx.showMoreGamespop();
    fx.ShowDialog("question", false, note("yes"), note("no"));
    fx.ShowRatingPopUp();
    fx.ShowToast("toast", 60);
    // Four popups can be closed, so the fifth press finds just the toast, which must stay. The
    // question gives "no" and the dialog with one button gives "ok".
    for (int press = 0; press < 5; ++press) {
        frame();
        engine.pressBack();
    }
    EXPECT_TRUE(fx.ratings.isEmpty());
    EXPECT_TRUE(fx.moreGames.isEmpty());
    EXPECT_TRUE(fx.dialogs.isEmpty());
    EXPECT_EQ(fx.toasts.count(), 1);
    EXPECT_THAT(answers, ElementsAre("no", "ok"));
}

TEST_F(Feedback, UnansweredDialogsEndWithoutACallback)
{
    engine.scenes().add<Component>("Empty");
    Scenes::load("Empty");
    frame();
    fx.ShowNonDestroyDialog("stays", note("stays"));
    fx.ShowFacebookDialog("timed", note("yes"), note("no"));

    // The timed dialog ends by itself at some point after 6.9 s, and the other one ends when the
    // scene is loaded again. Neither end may count as an answer.
    run(6.9);
    EXPECT_EQ(dialog(), "timed");
    run(60);
    EXPECT_EQ(dialog(), "stays");
    Scenes::load("Empty");
    frame();
    EXPECT_EQ(dialog(), "");
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Feedback, TheRatingPopupOpensTheStoreOrIsDeclinedForGood)
{
    fx.ShowRatingPopUp();
    // The cast holds because this list contains rating popups. The list must be empty again before
    // the second part, which also takes the popup at index 0.
    static_cast<RatingPop*>(fx.ratings.at(0).popup)->onYesClick();
    run(3);
    EXPECT_THAT(platform.fakeBrowser.opened, ElementsAre(platform.config.storePage));
    ASSERT_TRUE(fx.ratings.isEmpty());

    fx.ShowRatingPopUp();
    static_cast<RatingPop*>(fx.ratings.at(0).popup)->onDontAskAgain();
    EXPECT_EQ(platform.fakeSettings.savedText("_willnotRate"), "True");
    EXPECT_TRUE(fx.ratings.isEmpty());
}

TEST_F(Feedback, MoreGamesOpensOnlyTheWebPagesOfKnownGames)
{
    // This key is known but its address is a file, so being in the list of games is not enough for
    // a page to be opened.
    platform.config.otherGames.append({"local", "Local", "file:///etc/passwd"});
    for (const char* key : {"POKER", "local", "OK", "chess"}) {
        fx.showMoreGamespop();
        static_cast<MoreGamesPop*>(fx.moreGames.all().last().popup)->OnAppIconClick(key);
    }
    EXPECT_THAT(platform.fakeBrowser.opened, ElementsAre("https://example.com/poker"));
    EXPECT_EQ(fx.moreGames.count(), 1);
}

TEST_F(Feedback, BlinkingBeginsAfterASecondAndStopsWhereItStands)
{
    auto& blinker = spawn<BlinkObject>();
    QList<bool> seen;
    // Samples fall at 0.5, 1, 1.5 and 2 s. The next change would show the object again at 2.5 s,
    // so a last sample of false proves that the blinking has stopped.
    for (int halfSeconds = 0; halfSeconds < 4; ++halfSeconds) {
        run(0.5);
        seen << blinker.shown;
    }
    blinker.cancleinvoke();
    run(0.5);
    EXPECT_THAT(seen << blinker.shown, ElementsAre(true, false, true, false, false));
}

} // namespace
