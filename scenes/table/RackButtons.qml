import QtQuick
import Zendral

// Undo, clear and rebet. While bets are closed they look it, but a tap still gets its answer.
Row {
    id: buttons

    required property BettingTable table

    spacing: 12

    component RackButton: PillButton {
        id: button

        required property BettingTable table

        width: 160
        onClicked: table.OnButtonClicked(objectName)

        ClosedShade {
            visible: !button.table.canPlaceBets
        }
    }

    RackButton {
        objectName: "clear"
        primary: buttons.table.rack.UndoSet
        table: buttons.table
        text: "Undo"
    }
    RackButton {
        objectName: "clearall"
        table: buttons.table
        text: "Clear"
    }
    RackButton {
        objectName: "rebet"
        table: buttons.table
        text: "Rebet"
    }
}
