pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The six offline tables.
WhileShown {
    id: view

    required property HomeSceneSingleplayerLobby panel

    shown: panel.active

    PanelFrame {
        panelHeight: 980
        panelWidth: 1720
        subtitle: "Choose your table"
        title: "Single player"
        onClosed: view.panel.Hide()

        Grid {
            id: grid

            anchors.fill: parent
            columns: 3
            spacing: 24

            Repeater {
                model: view.panel.tables

                TableCardButton {
                    objectName: "table" + index
                    height: (grid.height - grid.spacing) / 2
                    width: (grid.width - 2 * grid.spacing) / 3
                    onClicked: view.panel.JoinRoom(index)
                }
            }
        }
    }
}
