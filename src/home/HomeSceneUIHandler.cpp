/*
 * Runs the home screen: it owns the panels, turns button names into steps, and decides what the
 * back key does. `onStart` prepares the profile and panels and starts two routines, one that
 * watches the connection and one that counts gifts. `updateUI` brings the rest in line with the
 * login state and can be called again at any time, as `logIn` does. The order in which panels were
 * shown is tracked through their signals, and `goBack` acts on the newest.
 */
#include "home/HomeSceneUIHandler.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/CoreFaceBook.h"
#include "core/socket/CoreSocket.h"
#include "core/startup/LoadingScreenbar.h"
#include "core/web/CoreWebAPI.h"
#include "engine/Engine.h"
#include "home/screen/Gates.h"
#include "home/screen/RatingPrompt.h"
#include "platform/Log.h"
#include "rewards/ladder/GameRewards.h"

HomeSceneUIHandler::HomeSceneUIHandler(Component* parent) : Component(parent)
{
    Instance = this;
    profile = ShownProfile::instance;
    for (Component* panel : std::initializer_list<Component*>{
             &SinglePlayerPanel, &MultiplayerPanel, &TournmentPanel, &privateRoomPanel, &StatisticsPanel,
             &DailyTaskPanel, &GiftPanel, &RankPanel, &BounsPanel, &SpinwheelPanel, &MysterAnimationPanel,
             &StorePanel, &RulesPanel, &Feedbackpanel, &SettingsPanel, &loginPanel}) {
        // Keeps the shown panels in the order of their showing. Removing first prevents duplicates
        // and moves a panel that is shown again to the end: with the store and then the settings
        // open, hiding the settings leaves the store in front.
        connect(panel, &Component::activeChanged, this, [this, panel] {
            shownPanels_.removeAll(panel);
            if (panel->isActive())
                shownPanels_.append(panel);
        });
    }
}

void HomeSceneUIHandler::onStart()
{
    TAV_GameVar::isDataReceived = false;
    InitilizerewardData();
    MultiplayerPanel.InatializeMultiplayer();
    TournmentPanel.InatializeTournment();
    GameRewards::playerStats.updateWinRate();
    // The social picture needs a login, so without one the player falls back to no avatar. This
    // comes before the save below, which would otherwise store the old choice.
    if (LocalPlayer::_avatarindex == LocalPlayer::kSocialPicture && !LocalPlayer::isLoggedIn())
        LocalPlayer::_avatarindex = LocalPlayer::kNoAvatar;
    GameRewards::instance->SaveRewardData();

    // A started routine runs to its first wait at once, so `online` has its value before
    // `updateUI` runs.
    startRoutine(CheckAndSetLobbyBtnSprites());
    updateUI();
    BacgroundMusic();
    consumeArrivalFlags();
    // The header's refresh has started it already for a player who is logged in.
    if (!giftBadge_.isRunning())
        watchGifts();
    TAV_GameVar::platform = "ANDROID";
    loginPanel.setActive(LoginPanel::isDue());
    StorePanel.CheckAndLoadStore();
}

void HomeSceneUIHandler::consumeArrivalFlags()
{
    TAV_GameVar::isBackfromsingleplayer = false;
    TAV_GameVar::isBackfromTournment = false;
    TAV_GameVar::isBackfromMultiplayer = false;
    TAV_GameVar::isBackfromPrivateroom = false;
}

// Refreshes whatever depends on the account and the clock. A gift count that already runs for the
// current account is left alone, so repeated calls do not restart it.
void HomeSceneUIHandler::updateUI()
{
    const bool loggedIn = LocalPlayer::isLoggedIn();
    platformLog(QString("islogin") + (loggedIn ? "True" : "False"));
    ShownProfile::askPictureAgain();
    FBbutton = !LocalPlayer::_fbIDonserve && !loggedIn;
    offers.refresh();

    prizes.UpdateBounsTime();
    prizes.CheckAndSetMysteryGift();
    prizes.CheckSpinWheelTimeAndSet();
    DailytaskCheckAndSet();
    if (StatisticsPanel.isActive())
        StatisticsPanel.DisplayStatistics();
    // A login at home starts the count, a logout ends it at once, and another account's count is asked for
    // before the held one's next turn.
    // The profile shows no waiting gifts without an account.
    if (!loggedIn)
        giftBadge_.stop();
    else if (!giftBadge_.isRunning() || giftBadgeAccount_ != LocalPlayer::_facebookID)
        watchGifts();
    if (AskForRating())
        GeneralFX::instance->ShowRatingPopUp();
}

// Calls `then` exactly once: at once if the login panel is not showing, otherwise when it is next
// hidden.
void HomeSceneUIHandler::afterWelcome(std::function<void()> then)
{
    if (!loginPanel.isActive())
        return then();
    // The slot must disconnect itself, but its connection is known only after `connect` returns.
    // The shared pointer lets the slot find it there later.
    const auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = connect(&loginPanel, &Component::activeChanged, this, [this, waiting, then = std::move(then)] {
        if (loginPanel.isActive())
            return;
        // Disconnected before the call, so that `then` may show and hide the login panel again
        // without being run a second time.
        disconnect(*waiting);
        then();
    });
}

void HomeSceneUIHandler::watchGifts()
{
    // Stops the previous count first, so that at most one runs, and notes the account so that
    // `updateUI` can tell when another has taken its place.
    giftBadge_.stop();
    giftBadgeAccount_ = LocalPlayer::_facebookID;
    giftBadge_ = startRoutine(GiftPanel.checkedAndsetGiftBling());
}

void HomeSceneUIHandler::UpdateSettingsUI()
{
    SettingsPanel.UpdateSettingsUI();
}

void HomeSceneUIHandler::InitilizerewardData()
{
    DailyTaskPanel.RewardTab.InitilizerewardData();
}

void HomeSceneUIHandler::showRewardedPopup(const QString& amount)
{
    GeneralFX::instance->ShowToast("You recevied $" + amount + " chips!", 3);
}

void HomeSceneUIHandler::AfterSplashLoad()
{
    TAV_GameVar::LogString(QString::number(LocalPlayer::level()) + "player lvl");
    TAV_GameVar::LogString("player balance " + QString::number(LocalPlayer::balance()));
}

void HomeSceneUIHandler::BacgroundMusic()
{
    if (LocalPlayer::_ismusicenabled)
        GeneralFX::instance->Playmusic("bgmusic");
    else
        GeneralFX::instance->StopClip("bgmusic");
}

// Has no end of its own and runs until its owner is hidden or destroyed. Its pauses are in scaled
// time, so it also rests while the time scale is 0.
Routine HomeSceneUIHandler::CheckAndSetLobbyBtnSprites()
{
    constexpr auto disconnected = "You're disconnected from internet.";
    for (;;) {
        // Either sign is enough; the socket is asked only when the network check fails.
        online = CoreSocket::CheckNetwork() || CoreSocket::instance->IsConnectionOpen();
        // The notice matters only in the two lobbies that need a server. The check for an open one
        // keeps a long outage from adding another dialog every 1.5 seconds.
        if (!online && (MultiplayerPanel.isActive() || TournmentPanel.isActive()) &&
            !disconnectedNotice_.isOpen()) {
            // Holding the dialog is what lets the next round see that it is still open. The
            // lobbies are hidden by the dialog's callback and not here.
            disconnectedNotice_.hold(
                GeneralFX::instance->ShowNonDestroyDialog(disconnected, [this] { hideOnlineLobbies(); }));
        }
        co_await seconds(1.5);
    }
}

// An open lobby covers the other entries, so there is never another one to hide.
QHash<QString, ButtonSteps::Steps> HomeSceneUIHandler::buttons()
{
    using namespace ButtonSteps;
    using namespace Gates;
    // Keys must be lower case, because `OnUIButtonClick` lowers the name before it looks here.
    // Steps are listed in the order they are meant to be taken: multiplayer has its tracking
    // between the network gate and the server gate, while the store's follows its only gate. The
    // map is built anew for each click.
    return {
        {"singleplayer", {track("Clicked_SinglePlayer"), display(SinglePlayerPanel)}},
        {"multiplayer", {passNetwork, track("Clicked_Multiplayer"), passServer, display(MultiplayerPanel)}},
        {"tournment", {passNetwork, track("Clicked_Tournament"), passServer, display(TournmentPanel)}},
        {"privateroom", {run([this] { privateRoomPanel.OnDisplayPrivatePanel(); })}},

        {"dailytask", {display(DailyTaskPanel)}},
        {"bouns", {[this] { return isBonusDue(); }, display(BounsPanel)}},
        {"spinwheel", {display(SpinwheelPanel)}},
        {"mystrygift", {display(MysterAnimationPanel)}},
        {"gift", {passNetwork, passSocialLogin, display(GiftPanel)}},
        {"watchvideo", {passNetwork, run(HomeOffers::offerVideo)}},
        {"invite", {track("Cliked_Invite"), run([this] { startRoutine(HomeOffers::inviteFrnd()); })}},

        {"stats", {display(StatisticsPanel)}},
        {"rank", {passNetwork, track("Clicked_Leaderboard"), display(RankPanel)}},
        {"store", {passNetwork, track("Clicked_Store"), display(StorePanel)}},
        {"feedback", {passNetwork, display(Feedbackpanel)}},
        {"settings", {track("Clicked_Settings"), display(SettingsPanel)}},
        {"rules", {display(RulesPanel)}},

        {"fblogin", {run([this] { logIn(); })}},
        {"moregames", {run([] { GeneralFX::instance->showMoreGamespop(); })}},
        {"back", {run([this] { goBack(); })}},
    };
}

void HomeSceneUIHandler::OnUIButtonClick(const QString& buttonName)
{
    GeneralFX::instance->PlayClip("click_button_sound");
    const QString name = buttonName.toLower();
    // An unknown name gives an empty list, which is logged; the click sound has been played by
    // then.
    const ButtonSteps::Steps steps = buttons().value(name);
    if (steps.isEmpty())
        platformLog("could not find button " + name);
    ButtonSteps::follow(steps);
}

void HomeSceneUIHandler::logIn()
{
    CoreFaceBook::instance->LoginFacebook();
    // Follows as soon as the login call returns. If the player is logged in by then, this also
    // starts the gift count.
    updateUI();
}

void HomeSceneUIHandler::hideOnlineLobbies()
{
    MultiplayerPanel.Hide();
    TournmentPanel.hide();
}

bool HomeSceneUIHandler::isBonusDue()
{
    // Worked out again at the click, because the bonus may have come due since the last
    // `updateUI`.
    prizes.UpdateBounsTime();
    return prizes.bonusReady;
}

bool HomeSceneUIHandler::onBack()
{
    goBack();
    // True even when `goBack` did nothing, as while a join is loading.
    return true;
}

void HomeSceneUIHandler::goBack()
{
    // The newest panel is the one in front; a popup over it has had the key already. The wheel closes
    // only while it may be cancelled, and the mystery gift not at all: over them the player is asked.
    Component* front = shownPanels_.isEmpty() ? nullptr : shownPanels_.last();
    // A join that is loading cannot be called back: the server may seat the player at any moment, and a
    // closed lobby would leave that seat taken with nobody at the table.
    const auto isLoading = [](const LoadingScreenbar* screen) { return screen->isActive(); };
    // Searches all descendants of the front panel, not just its direct children, so a loading
    // screen nested deeper also blocks the way back.
    if (front && std::ranges::any_of(front->findChildren<LoadingScreenbar*>(), isLoading))
        return;
    // Comes before the general case because the wheel is closed by cancelling it and not through
    // `HomePanel::Hide`.
    if (front == &SpinwheelPanel && SpinwheelPanel.canCancel)
        return SpinwheelPanel.CancelSpinWheel();
    // The cast gives null both when no panel is shown and when the front one is not a `HomePanel`,
    // so both cases go on to the exit question.
    if (auto* panel = qobject_cast<HomePanel*>(front))
        return panel->Hide();
    GeneralFX::instance->ShowDialog(
        "Are you sure you want to exit?", false, [this] { exitGame(); }, [] {});
}

void HomeSceneUIHandler::save()
{
    // Which saves the whole profile.
    GameRewards::instance->SaveRewardData();
}

// Saves before anything else. Starting the session update runs it to its first wait, so it has
// begun by the time the quit is requested. The request itself is only a signal to whoever runs the
// frames.
void HomeSceneUIHandler::exitGame()
{
    save();
    startRoutine(CoreWebAPI::instance->UpdateUserSeesion());
    Engine::current().requestQuit();
}
