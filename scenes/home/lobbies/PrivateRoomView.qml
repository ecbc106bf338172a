pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// Creating a private room or joining one.
WhileShown {
    id: view

    required property PrivateRoomLogic panel
    required property HomeScenePrivateRoom forFriends

    shown: panel.active

    PanelFrame {
        balance: view.panel.profile.shortBalance
        panelHeight: 820
        title: "Private room"
        onClosed: view.panel.Onback()

        Row {
            id: choices

            readonly property real cardWidth: (width - 2 * spacing) / 3

            anchors.fill: parent
            spacing: 32
            visible: view.panel.page === PrivateRoomLogic.Selection

            HomeEntry {
                objectName: "create"
                height: choices.height
                width: choices.cardWidth
                art: "home/privateroom"
                caption: "Get a code to share"
                tint: "#64389C"
                title: "Create"
                onClicked: view.panel.onCreateBtnClick()
            }

            HomeEntry {
                objectName: "join"
                height: choices.height
                width: choices.cardWidth
                art: "home/singleplayer"
                caption: "Enter a friend's code"
                tint: "#14795A"
                title: "Join"
                onClicked: view.panel.onJoinRoomBtnClick()
            }

            HomeEntry {
                objectName: "friends"
                height: choices.height
                width: choices.cardWidth
                art: "home/multiplayer"
                caption: "Open a room and invite them"
                tint: "#2762B4"
                title: "With friends"
                onClicked: view.forFriends.OnUIButtonClick("create")
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: 40
            visible: view.panel.page === PrivateRoomLogic.Creating

            Notice {
                icon: Icons.key
                text: "Your room has not been opened yet."
            }

            PillButton {
                objectName: "create"
                anchors.horizontalCenter: parent.horizontalCenter
                primary: true
                text: "Try again"
                onClicked: view.panel.onCreateBtnClick()
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: 40
            visible: view.panel.page === PrivateRoomLogic.CodeEntry

            Notice {
                icon: Icons.key
                text: "Enter the code that your friend sent you"
            }

            TextEntry {
                id: code

                anchors.horizontalCenter: parent.horizontalCenter
                height: 112
                maximumLength: 40
                placeholder: "Room code"
                textSize: Theme.headingText
                onAccepted: view.panel.OnJoinClick(text)
            }

            PillButton {
                objectName: "enter"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 340
                primary: true
                text: "Join room"
                onClicked: view.panel.OnJoinClick(code.text)
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: 40
            visible: view.panel.page === PrivateRoomLogic.CodeShare

            Notice {
                width: 960
                icon: Icons.key
                text: "Your room is open. Friends join it with this code:"
            }

            RowCard {
                height: 160
                width: 960
                highlighted: true

                Amount {
                    anchors { fill: parent; margins: 24 }
                    font.letterSpacing: 8
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                    size: 84
                    text: view.panel.CodeSharetext
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                PillButton {
                    objectName: "share"
                    width: 300
                    icon: Icons.share
                    text: "Share"
                    onClicked: view.panel.OnCodeShareClick()
                }

                PillButton {
                    objectName: "play"
                    width: 300
                    icon: Icons.play
                    primary: true
                    text: "Play"
                    onClicked: view.panel.onPalyClick()
                }
            }
        }
    }
}
