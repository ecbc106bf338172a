#pragma once

#include "core/HomeLink.h"
#include "core/feedback/Popup.h"
#include "core/profile/ShownProfile.h"
#include "home/lobbies/HomeSceneMultiplayerLobby.h"
#include "home/lobbies/HomeScenePrivateRoom.h"
#include "home/lobbies/HomeSceneSingleplayerLobby.h"
#include "home/lobbies/HomeSceneTournment.h"
#include "home/lobbies/PrivateRoomLogic.h"
#include "home/panels/HomeSceneFeedback.h"
#include "home/panels/HomeSceneRank.h"
#include "home/panels/HomeSceneRules.h"
#include "home/panels/HomeSceneSettings.h"
#include "home/panels/HomeSceneStatistics.h"
#include "home/panels/HomeSceneStore.h"
#include "home/screen/ButtonSteps.h"
#include "home/screen/HomeOffers.h"
#include "home/screen/LoginPanel.h"
#include "home/screen/PrizeButtons.h"
#include "rewards/gifts/HomeSceneGift.h"
#include "rewards/prizes/HomeSceneBouns.h"
#include "rewards/prizes/MysteryGiftAnimation.h"
#include "rewards/prizes/SpinWheelAnimation.h"
#include "rewards/tasks/HomeSceneDailyTask.h"

#include <QHash>

/// The home screen. It holds the header and every panel, and sends each button to its panel.
class HomeSceneUIHandler : public Component, public HomeLink {
    Q_OBJECT
    QML_VIEW_STATE

    /// The header's figures.
    EXPOSED(ShownProfile, profile)
    CHILD(PrizeButtons, prizes)
    CHILD(HomeOffers, offers)
    /// Whether the header offers the social login.
    OBSERVABLE(bool, FBbutton)
    /// Whether the three online entries look open.
    OBSERVABLE(bool, online, true)

    CHILD(HomeSceneSingleplayerLobby, SinglePlayerPanel)
    CHILD(HomeSceneMultiplayerLobby, MultiplayerPanel)
    CHILD(HomeSceneTournment, TournmentPanel)
    CHILD(PrivateRoomLogic, privateRoomPanel)
    CHILD(HomeScenePrivateRoom, privateRoom)

    CHILD(HomeSceneStatistics, StatisticsPanel)
    CHILD(HomeSceneDailyTask, DailyTaskPanel)
    CHILD(HomeSceneGift, GiftPanel)
    CHILD(HomeSceneRank, RankPanel)
    CHILD(HomeSceneBouns, BounsPanel)
    CHILD(SpinWheelAnimation, SpinwheelPanel)
    CHILD(MysteryGiftAnimation, MysterAnimationPanel)

    CHILD(HomeSceneStore, StorePanel)
    CHILD(HomeSceneRules, RulesPanel)
    CHILD(HomeSceneFeedback, Feedbackpanel)
    CHILD(HomeSceneSettings, SettingsPanel, RulesPanel, Feedbackpanel)
    CHILD(LoginPanel, loginPanel)

public:
    static inline QPointer<HomeSceneUIHandler> Instance;

    explicit HomeSceneUIHandler(Component* parent);

    /// Names are compared without regard to case.
    Q_INVOKABLE void OnUIButtonClick(const QString& buttonName);

    void updateUI() override;
    void watchGifts() override;
    void UpdateSettingsUI() override;
    void InitilizerewardData() override;
    void restartMusic() override { BacgroundMusic(); }
    void afterWelcome(std::function<void()> then) override;
    void showRewardedPopup(const QString& amount) override;
    void AfterSplashLoad() override;

    static void BacgroundMusic();

private:
    void onStart() override;
    bool onBack() override;

    static void save();
    static void consumeArrivalFlags();
    void DailytaskCheckAndSet() { DailyTaskPanel.RenewOrRestore(); }
    Routine CheckAndSetLobbyBtnSprites();

    QHash<QString, ButtonSteps::Steps> buttons();
    void logIn();
    void hideOnlineLobbies();
    bool isBonusDue();
    void goBack();
    void exitGame();

    /// The gift badge's loop, and the account that it counts for.
    RoutineHandle giftBadge_;
    QString giftBadgeAccount_;
    /// The 1.5 s check's own notice, raised again only once it has closed.
    PopupHandle disconnectedNotice_;
    /// The panels that are open, in the order they opened, which the back key closes the newest first.
    QList<Component*> shownPanels_;

    Linked linked_{this};
};
