pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The admin's friends, each with a button that invites them to the private room.
PanelFrame {
    id: sheet

    required property PrivateRoom room

    panelHeight: 860
    panelWidth: 1120
    title: "Invite friends"
    onClosed: room.closeFriendList()

    ScrollList {
        id: list

        anchors { fill: parent; bottomMargin: footer.height + 24 }
        model: sheet.room.friends

        delegate: RowCard {
            id: row

            required property int index
            required property string friendName
            required property string friendFacebookID
            required property bool inRoom

            width: list.rowWidth

            PlayerPicture {
                id: picture

                anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                avatar: -2
                socialId: row.friendFacebookID
            }
            Label {
                anchors { left: picture.right; right: button.left; margins: 24; verticalCenter: parent.verticalCenter }
                bold: true
                maximumLineCount: 1
                size: 32
                text: row.friendName
            }
            PillButton {
                id: button

                objectName: "friend" + row.index
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                width: 260
                icon: row.inRoom ? Icons.check : Icons.invite
                primary: !row.inRoom
                text: row.inRoom ? "In room" : "Invite"
                onClicked: sheet.room.inviteFriend(row.index)
            }
        }
    }

    Label {
        anchors { left: parent.left; right: footer.left; verticalCenter: footer.verticalCenter }
        color: Theme.muted
        maximumLineCount: 1
        text: sheet.room.RoomCodeText
    }
    PillButton {
        id: footer

        objectName: "refresh"
        anchors { right: parent.right; bottom: parent.bottom }
        icon: Icons.refresh
        text: "Refresh"
        onClicked: sheet.room.OnButtonClick("refresh")
    }
}
