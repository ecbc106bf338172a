pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The home screen, with its panels over it in the order in which they can cover each other.
Item {
    id: view

    required property HomeScene scene
    readonly property HomeSceneUIHandler home: scene.home

    Item {
        anchors.fill: parent
        visible: !view.scene.splash.active

        Backdrop {}

        HomeHeader {
            id: header

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 32 }
            home: view.home
        }

        HomeEntries {
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: dock.top }
            home: view.home
        }

        HomeDock {
            id: dock

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            home: view.home
        }

        SingleplayerLobbyView { panel: view.home.SinglePlayerPanel }
        MultiplayerLobbyView { panel: view.home.MultiplayerPanel }
        TournamentView { panel: view.home.TournmentPanel }
        PrivateRoomView { panel: view.home.privateRoomPanel; forFriends: view.home.privateRoom }

        StatisticsPanelView { panel: view.home.StatisticsPanel }
        DailyTaskPanelView { panel: view.home.DailyTaskPanel }
        GiftPanelView { panel: view.home.GiftPanel }
        RankPanelView { panel: view.home.RankPanel }
        BonusSlotView { panel: view.home.BounsPanel }
        SpinWheelView { panel: view.home.SpinwheelPanel }

        MysteryGiftView {
            button: dock.mysteryButton
            chipDestination: header.purse
            panel: view.home.MysterAnimationPanel
        }

        StorePanelView { panel: view.home.StorePanel }
        SettingsPanelView { panel: view.home.SettingsPanel }
        RulesPanelView { panel: view.home.RulesPanel }
        FeedbackPanelView { panel: view.home.Feedbackpanel }

        WhileShown {
            shown: view.home.loginPanel.active

            LoginChoice {
                offersGuest: true
                onFacebookChosen: view.home.loginPanel.onFaceBookButtonClick()
                onGoogleChosen: view.home.loginPanel.OnGmailLogin()
                onDeclined: view.home.loginPanel.GuestLogin()
            }
        }
    }

    LoadingCover { screen: view.home.MultiplayerPanel.LoadingScreen }
    LoadingCover { screen: view.home.TournmentPanel.LoadingScreen }
    LoadingCover { screen: view.home.privateRoomPanel.LoadingScreen }
    LoadingCover { screen: view.home.privateRoom.LoadingScreen }
    LoadingCover { screen: view.scene.splash }
}
