import QtQuick
import Zendral

// The player's picture, name, balance and level, with the way to the next one.
Tap {
    id: button

    required property ShownProfile player

    implicitHeight: 124
    implicitWidth: 428
    label: "Your profile"
    pressedScale: 0.98

    Plate {
        anchors.fill: parent
        lit: button.lit
    }

    ProfilePicture {
        id: picture

        x: 8
        y: 8
        width: button.height - 16
        player: button.player

        Badge {
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: -10; bottomMargin: -4 }
            color: Theme.gold
            text: button.player.level
            textColor: Theme.inkOnGold
        }
    }

    Column {
        anchors { left: picture.right; right: parent.right; leftMargin: 26; rightMargin: 44 }
        y: 12

        Label {
            width: parent.width
            color: Theme.muted
            maximumLineCount: 1
            size: 24
            text: button.player.name
        }

        Amount {
            height: 52
            width: parent.width
            text: button.player.balance
        }

        ProgressBar {
            height: 12
            width: parent.width
            value: button.player.levelProgress
        }
    }
}
