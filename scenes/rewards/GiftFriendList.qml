pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The friends whom the player can send chips to, or ask for some.
ScrollList {
    id: list

    required property HomeSceneGift panel

    emptyIcon: Icons.friends
    emptyText: "None of your friends is playing yet"
    failed: panel.friendsFailed
    failedText: panel.friendsFailedText
    loading: panel.loadingFriends
    model: panel.friends
    onAskedAgain: panel.askAgain()

    delegate: GiftPersonCard {
        id: card

        width: list.rowWidth

        PillButton {
            objectName: "ask" + card.index
            width: 220
            text: "Ask"
            onClicked: list.panel.OnGiftAskButtonclick(card.socialId, card.name)
        }

        PillButton {
            objectName: "send" + card.index
            width: 220
            icon: Icons.gift
            primary: true
            text: "Send"
            onClicked: list.panel.OnSendButtonClick(card.socialId, card.name)
        }
    }
}
