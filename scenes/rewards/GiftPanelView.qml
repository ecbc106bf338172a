pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The panel of gifts between friends.
WhileShown {
    id: view

    required property HomeSceneGift panel

    shown: panel.active

    PanelFrame {
        balance: view.panel.profile.balance
        title: "Gifts"
        onClosed: view.panel.OnUIButtonClick("back")

        tabs: Tabs {
            current: view.panel.page === HomeSceneGift.Received ? 1 : 0
            names: ["send", "recv"]
            titles: ["Send", "Received"]
            onChosen: index => view.panel.OnUIButtonClick(names[index])
        }

        GiftFriendList {
            anchors.fill: parent
            panel: view.panel
            visible: view.panel.page === HomeSceneGift.Friends
        }

        WhileShown {
            shown: view.panel.page === HomeSceneGift.Amounts

            GiftAmountPage {
                panel: view.panel
            }
        }

        ReceivedGiftList {
            anchors.fill: parent
            panel: view.panel
            visible: view.panel.page === HomeSceneGift.Received
        }
    }
}
