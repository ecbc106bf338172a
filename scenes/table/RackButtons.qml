import QtQuick
import Zendral

// Undo, clear and rebet. While bets are closed they look it, but a tap still gets its answer.
Row {
    id: buttons

    required property BettingTable table

    spacing: 12

    component RackButton: PillButton {
        required property BettingTable table

        opacity: table.canPlaceBets ? 1 : 0.55
        width: 160
        onClicked: table.OnButtonClicked(objectName)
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
