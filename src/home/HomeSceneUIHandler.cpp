#include "home/HomeSceneUIHandler.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/CoreFaceBook.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
#include "engine/Engine.h"
#include "home/screen/Gates.h"
#include "home/screen/RatingPrompt.h"
#include "platform/Log.h"
#include "rewards/ladder/GameRewards.h"

HomeSceneUIHandler::HomeSceneUIHandler(Component* parent) : Component(parent)
{
    Instance = this;
}

void HomeSceneUIHandler::onStart()
{
    TAV_GameVar::isDataReceived = false;
    InitilizerewardData();
    MultiplayerPanel.InatializeMultiplayer();
    TournmentPanel.InatializeTournment();
    GameRewards::playerStats.updateWinRate();
    if (LocalPlayer::_avatarindex == LocalPlayer::kSocialPicture && !LocalPlayer::isLoggedIn())
        LocalPlayer::_avatarindex = LocalPlayer::kNoAvatar;
    GameRewards::instance->SaveRewardData();

    startRoutine(CheckAndSetLobbyBtnSprites());
    updateUI();
    BacgroundMusic();
    consumeArrivalFlags();
    startRoutine(GiftPanel.checkedAndsetGiftBling());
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

void HomeSceneUIHandler::updateUI()
{
    const bool loggedIn = LocalPlayer::isLoggedIn();
    platformLog(QString("islogin") + (loggedIn ? "True" : "False"));
    header.refresh();
    FBbutton = !LocalPlayer::_fbIDonserve && !loggedIn;
    offers.refresh();

    prizes.UpdateBounsTime();
    prizes.CheckAndSetMysteryGift();
    prizes.CheckSpinWheelTimeAndSet();
    DailytaskCheckAndSet();
    if (StatisticsPanel.isActive())
        StatisticsPanel.DisplayStatistics();
    if (AskForRating())
        GeneralFX::instance->ShowRatingPopUp();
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

Routine HomeSceneUIHandler::CheckAndSetLobbyBtnSprites()
{
    for (;;) {
        online = CoreSocket::CheckNetwork() || CoreSocket::instance->IsConnectionOpen();
        if (!online && (MultiplayerPanel.isActive() || TournmentPanel.isActive())) {
            GeneralFX::instance->ShowNonDestroyDialog("You're disconnected from internet.",
                                                      [this] { hideOnlineLobbies(); });
        }
        co_await seconds(1.5);
    }
}

void HomeSceneUIHandler::OnUIButtonClick(const QString& buttonName)
{
    const auto track = TAV_GameVar::LogEventToFirebase;
    const QString name = buttonName.toLower();
    GeneralFX::instance->PlayClip("click_button_sound");

    if (name == "singleplayer") {
        track("Clicked_SinglePlayer");
        SinglePlayerPanel.Display();
    } else if (name == "multiplayer") {
        openOnlineLobby(MultiplayerPanel, "Clicked_Multiplayer");
    } else if (name == "tournment") {
        openOnlineLobby(TournmentPanel, "Clicked_Tournament");
    } else if (name == "privateroom") {
        privateRoomPanel.OnDisplayPrivatePanel();
    } else if (name == "invite") {
        track("Cliked_Invite");
        startRoutine(HomeOffers::inviteFrnd());
    } else if (name == "watchvideo") {
        if (Gates::passNetwork())
            HomeOffers::offerVideo();
    } else if (name == "rank") {
        if (Gates::passNetwork()) {
            track("Clicked_Leaderboard");
            RankPanel.Display();
        }
    } else if (name == "mystrygift") {
        MysterAnimationPanel.Display();
    } else if (name == "spinwheel") {
        SpinwheelPanel.Display();
    } else if (name == "bouns") {
        openBonus();
    } else if (name == "stats") {
        StatisticsPanel.Display();
    } else if (name == "dailytask") {
        DailyTaskPanel.Display();
    } else if (name == "gift") {
        if (Gates::passNetwork() && Gates::passSocialLogin())
            GiftPanel.Display();
    } else if (name == "fblogin") {
        CoreFaceBook::instance->LoginFacebook();
        updateUI();
    } else if (name == "feedback") {
        if (Gates::passNetwork())
            Feedbackpanel.Display();
    } else if (name == "store") {
        if (Gates::passNetwork()) {
            track("Clicked_Store");
            StorePanel.Display();
        }
    } else if (name == "settings") {
        track("Clicked_Settings");
        SettingsPanel.Display();
    } else if (name == "rules") {
        RulesPanel.Display();
    } else if (name == "moregames") {
        GeneralFX::instance->showMoreGamespop();
    } else if (name == "back") {
        goBack();
    } else {
        platformLog("could not find button " + name);
    }
}

// An open lobby covers the other entries, so there is never another one to hide.
void HomeSceneUIHandler::openOnlineLobby(OnlineLobby& lobby, const QString& event)
{
    if (!Gates::passNetwork())
        return;
    TAV_GameVar::LogEventToFirebase(event);
    if (Gates::passServer())
        lobby.Display();
}

void HomeSceneUIHandler::hideOnlineLobbies()
{
    MultiplayerPanel.Hide();
    TournmentPanel.hide();
}

void HomeSceneUIHandler::openBonus()
{
    prizes.UpdateBounsTime();
    if (prizes.bonusReady)
        BounsPanel.Display();
}

bool HomeSceneUIHandler::onBack()
{
    goBack();
    return true;
}

void HomeSceneUIHandler::goBack()
{
    const std::initializer_list<HomePanel*> panels{&BounsPanel,    &StorePanel,      &GiftPanel,
                                                   &RulesPanel,    &RankPanel,       &SettingsPanel,
                                                   &Feedbackpanel, &StatisticsPanel, &DailyTaskPanel};
    if (std::ranges::none_of(panels, &Component::isActive)) {
        GeneralFX::instance->ShowDialog(
            "Are you sure you want to exit?", false, [this] { exitGame(); }, [] {});
        return;
    }
    for (HomePanel* panel : panels) {
        if (panel->isActive())
            panel->Hide();
    }
}

void HomeSceneUIHandler::save()
{
    // Which saves the whole profile.
    GameRewards::instance->SaveRewardData();
}

void HomeSceneUIHandler::exitGame()
{
    save();
    startRoutine(CoreWebAPI::instance->UpdateUserSeesion());
    Engine::current().requestQuit();
}
