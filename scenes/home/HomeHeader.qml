import QtQuick
import Zendral

// The player on the left, the game's name in the middle and the small buttons on the right.
Item {
    id: header

    required property HomeSceneUIHandler home
    // Where won coins fly to.
    readonly property Item purse: profile

    height: 208

    ProfileButton {
        id: profile

        objectName: "stats"
        player: header.home.profile
        onClicked: header.home.OnUIButtonClick(objectName)
    }

    RoundButton {
        objectName: "store"
        anchors { left: profile.right; leftMargin: Theme.gap; verticalCenter: profile.verticalCenter }
        icon: Icons.plus
        label: "Buy chips"
        primary: true
        onClicked: header.home.OnUIButtonClick(objectName)
    }

    PillButton {
        objectName: "fblogin"
        anchors { top: profile.bottom; topMargin: 12 }
        icon: Icons.facebook
        text: "Sign in"
        textSize: Theme.smallText
        visible: header.home.FBbutton
        onClicked: header.home.OnUIButtonClick(objectName)
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter

        Title {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 118
            font.letterSpacing: 20
            leftPadding: font.letterSpacing
            size: 116
            text: "Zendral"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            GoldRule { anchors.verticalCenter: parent.verticalCenter; rotation: 180 }

            Label {
                color: Theme.gold
                font.letterSpacing: 18
                leftPadding: font.letterSpacing
                text: "BACCARAT"
            }

            GoldRule { anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Row {
        anchors { right: parent.right; verticalCenter: profile.verticalCenter }
        spacing: Theme.gap

        PillButton {
            objectName: "watchvideo"
            icon: Icons.play
            label: "Watch a video for chips"
            text: header.home.offers.watchVideoText
            onClicked: header.home.OnUIButtonClick(objectName)
        }

        RoundButton {
            objectName: "feedback"
            icon: Icons.chat
            label: "Feedback"
            onClicked: header.home.OnUIButtonClick(objectName)
        }

        RoundButton {
            objectName: "rules"
            icon: Icons.help
            label: "How to play"
            onClicked: header.home.OnUIButtonClick(objectName)
        }

        RoundButton {
            objectName: "settings"
            icon: Icons.settings
            label: "Settings"
            onClicked: header.home.OnUIButtonClick(objectName)
        }
    }
}
