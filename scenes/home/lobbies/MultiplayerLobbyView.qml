pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The server's rooms.
WhileShown {
    id: view

    required property HomeSceneMultiplayerLobby panel

    shown: panel.active

    PanelFrame {
        panelHeight: 980
        subtitle: "Take a seat"
        title: "Multiplayer"
        onClosed: view.panel.Hide()

        ScrollList {
            id: list

            anchors.fill: parent
            emptyIcon: Icons.friends
            emptyText: "No room is open right now"
            loading: !view.panel.listed
            loadingText: "Looking for rooms..."
            model: view.panel.bars

            delegate: RoomBarButton {
                objectName: "room" + index
                width: list.rowWidth
                onClicked: view.panel.RoomJoinClickBtn(index)
            }
        }
    }
}
