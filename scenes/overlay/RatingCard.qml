pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// Asks for a rating in the app store.
ModalCard {
    id: card

    required property RatingPop popup

    icon: Icons.star
    message: "A rating would mean a lot to us."
    title: "Enjoying Zendral?"

    buttons: [
        PillButton {
            objectName: "never"
            text: "Don't ask again"
            onClicked: card.popup.onDontAskAgain()
        },
        PillButton {
            objectName: "no"
            text: "Not now"
            onClicked: card.popup.onNoClick()
        },
        PillButton {
            objectName: "yes"
            primary: true
            text: "Rate us"
            onClicked: card.popup.onYesClick()
        }
    ]

    Row {
        Repeater {
            model: 5

            Tap {
                id: star

                required property int index

                objectName: "star" + index
                height: 112
                width: 120
                label: (index + 1) + " of 5 stars"
                onClicked: card.popup.onEmojiClick(index)

                Icon {
                    anchors.fill: parent
                    color: star.index < card.popup.litIcons ? Theme.brightGold : star.lit ? Theme.gold : Theme.goldLine
                    size: star.index < card.popup.litIcons ? 96 : 80
                    text: Icons.star
                }
            }
        }
    }
}
