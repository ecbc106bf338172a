pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The editor of the player's name and picture.
PanelFrame {
    id: sheet

    required property ProfileEditor editor

    panelHeight: 800
    panelWidth: 1280
    title: "Edit profile"
    onClosed: editor.HideEditBox()

    ProfilePicture {
        id: preview

        y: 32
        width: 220
        avatar: sheet.editor.AvatarIndex
        player: sheet.editor.profile
    }

    Column {
        anchors { left: preview.right; leftMargin: 48; right: parent.right; verticalCenter: preview.verticalCenter }
        spacing: 14

        Label {
            color: Theme.muted
            text: "Your name"
        }

        TextEntry {
            id: name

            width: parent.width
            maximumLength: 40
            placeholder: "Name"
            textSize: Theme.largeText
            // Only a new name, such as a sign-in brings, replaces what is being typed.
            text: sheet.editor.profile.name
            onAccepted: sheet.editor.SaveEditChanges(text)
        }

        Label {
            color: Theme.faint
            size: 24
            text: "Up to 12 letters and digits"
        }
    }

    Row {
        anchors { top: preview.bottom; topMargin: 48; horizontalCenter: parent.horizontalCenter }
        spacing: 14

        Repeater {
            model: ProfileEditor.SocialCell + 1

            Tap {
                id: cell

                required property int index
                readonly property bool social: index === ProfileEditor.SocialCell

                objectName: "avatar" + index
                height: 156
                width: 156
                label: social ? "Account picture" : index === ProfileEditor.NoPictureCell ? "No picture" : "Avatar " + (index + 1)
                onClicked: sheet.editor.onAvatarClick(index)

                Rectangle {
                    anchors.fill: parent
                    border.color: Theme.brightGold
                    border.width: 5
                    color: "transparent"
                    radius: width / 2
                    visible: cell.index === sheet.editor.selectedCell
                }

                ProfilePicture {
                    anchors.centerIn: parent
                    width: 132
                    avatar: cell.social ? -2 : cell.index
                    player: sheet.editor.profile
                }

                Rectangle {
                    anchors { right: parent.right; bottom: parent.bottom }
                    height: 52
                    width: 52
                    color: Theme.player
                    radius: width / 2
                    visible: cell.social

                    Icon {
                        anchors.fill: parent
                        color: Theme.ivory
                        size: 28
                        text: Icons.facebook
                    }
                }
            }
        }
    }

    PillButton {
        objectName: "save"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 360
        icon: Icons.check
        primary: true
        text: "Save"
        onClicked: sheet.editor.SaveEditChanges(name.text)
    }
}
