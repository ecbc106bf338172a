pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The choice of how many chips to send to one friend.
Item {
    id: page

    required property HomeSceneGift panel

    PlayerPicture {
        id: picture

        avatar: -2
        socialId: page.panel.targetFriendFBID
    }

    Label {
        anchors { left: picture.right; leftMargin: 24; right: parent.right; verticalCenter: picture.verticalCenter }
        maximumLineCount: 1
        size: 32
        text: "Choose a gift for " + page.panel.targetFriendName
    }

    Grid {
        id: grid

        anchors { fill: parent; topMargin: picture.height + 24 }
        columns: 3
        spacing: 20

        Repeater {
            model: page.panel.amounts

            Tap {
                id: choice

                required property int index
                required property int amount
                required property string amountText
                required property bool affordable

                objectName: "amount" + index
                height: (grid.height - grid.spacing) / 2
                width: (grid.width - 2 * grid.spacing) / 3
                label: amountText
                // One that the player cannot afford looks it, but still answers a tap with the reason.
                opacity: affordable ? 1 : 0.45
                onClicked: page.panel.OnGiftButtonClick(amount)

                RowCard {
                    anchors.fill: parent
                    highlighted: choice.lit
                }

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    height: 176
                    width: 204
                    art: "store/product" + choice.index
                }

                Amount {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                    size: 40
                    text: choice.amountText
                }
            }
        }
    }
}
