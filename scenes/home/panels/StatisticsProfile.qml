import QtQuick
import Zendral

// The player's picture, name, rank and level beside the statistics, with the way to their editor.
RowCard {
    id: profile

    required property HomeSceneStatistics panel

    Column {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 44 }
        spacing: 20

        ProfilePicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            player: profile.panel.profile
        }

        Label {
            width: column.width
            bold: true
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            size: 40
            text: profile.panel.profile.name
        }

        Label {
            width: column.width
            bottomPadding: 16
            color: Theme.brightGold
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            text: profile.panel.playerrank
        }

        Label {
            width: column.width
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
            text: "Level " + profile.panel.profile.level
        }

        ProgressBar {
            width: column.width
            value: profile.panel.profile.levelProgress
        }
    }

    PillButton {
        objectName: "edit"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 44 }
        icon: Icons.edit
        primary: true
        text: "Edit profile"
        onClicked: profile.panel.EditBox.onEditBoxDIsplay()
    }
}
