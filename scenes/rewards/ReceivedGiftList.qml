pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The gifts and the requests that wait for the player.
ScrollList {
    id: list

    required property HomeSceneGift panel

    emptyIcon: Icons.gift
    emptyText: "No gifts are waiting for you"
    failed: panel.giftsFailed
    failedText: panel.giftsFailedText
    loading: panel.loadingGifts
    model: panel.recievedGifts
    onAskedAgain: panel.askAgain()

    delegate: GiftPersonCard {
        id: card

        required property string giftId
        required property string amount
        required property string amountText
        required property bool isRequest
        required property bool payable

        width: list.rowWidth
        highlighted: !isRequest
        pictured: socialId !== "" && socialId !== "0"

        Amount {
            height: Theme.tapSize
            width: 320
            bold: !card.isRequest
            color: card.isRequest ? Theme.muted : Theme.brightGold
            horizontalAlignment: Text.AlignRight
            maximumLineCount: 1
            rightPadding: 12
            size: card.isRequest ? Theme.bodyText : Theme.largeText
            text: card.amountText
        }

        PillButton {
            objectName: "ignore" + card.index
            width: 200
            text: "Ignore"
            onClicked: list.panel.OnGiftIgnorebuttonClick(card.giftId)
        }

        PillButton {
            objectName: "collect" + card.index
            width: 220
            primary: true
            text: "Collect"
            visible: card.payable
            onClicked: list.panel.OnGiftCollectButtonClick(card.giftId, card.amount)
        }

        PillButton {
            objectName: "give" + card.index
            width: 220
            icon: Icons.gift
            primary: true
            text: "Give"
            visible: card.isRequest
            onClicked: list.panel.OnSendButtonClickInRecieve(card.socialId, card.name, card.giftId)
        }
    }
}
