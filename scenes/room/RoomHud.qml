pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// Everything that lies over a room's table, in 3D and in 2D, but for the plates of seats 2 to 5,
// which each view puts beside its own seats.
Item {
    id: hud

    required property RoomManager manager
    property alias hasView: common.hasView
    readonly property PrivateRoom room: manager.privateRoom

    signal viewTapped

    anchors.fill: parent

    SeatTag {
        x: common.edge
        y: common.edge + Theme.tapSize + 10
        icon: Icons.key
        text: hud.room.RoomCodeText
        visible: hud.room.isPrivateRoom
    }
    RoundButton {
        objectName: "invite"
        // In the gap between the chips and the buttons, clear of the local player's own chips.
        anchors { right: dial.left; rightMargin: 584; verticalCenter: dial.verticalCenter }
        icon: Icons.invite
        label: "Invite friends"
        primary: true
        visible: hud.room.isPrivateRoom
        onClicked: hud.room.OnButtonClick("invite")
    }

    RoomClockDial {
        id: dial

        anchors { right: parent.right; bottom: parent.bottom; rightMargin: common.edge; bottomMargin: 16 }
        clock: hud.manager.clock
    }

    TableHud {
        id: common

        cornerWidth: dial.width
        hasProfile: true
        seat: hud.manager.seat(1)
        table: hud.manager.table
        onExitTapped: hud.manager.goBack()
        onProfileTapped: hud.manager.profilePanel.PlayerBoxClick(1)
        onStoreTapped: hud.manager.GotoStore()
        onViewTapped: hud.viewTapped()
    }

    WhileShown {
        shown: hud.room.FriendListPanel

        InviteSheet {
            room: hud.room
        }
    }
    WhileShown {
        shown: hud.manager.profilePanel.OtherPlayerBox

        RoomProfileSheet {
            panel: hud.manager.profilePanel
        }
    }

    LoadingCover {
        screen: hud.manager.table.loadingScreen
    }
    RoomNotice {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: hud.manager.table.loadingScreen.active ? 16 : 160
        icon: Icons.hourglass
        text: "Please wait for the next round"
        visible: hud.manager.WaitForroundToast
    }
}
