pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The three tournament tables.
WhileShown {
    id: view

    required property HomeSceneTournment panel

    shown: panel.active

    PanelFrame {
        panelHeight: 860
        subtitle: "What you win here counts on the tournament board"
        title: "Tournament"
        onClosed: view.panel.Hide()

        Row {
            id: row

            anchors.fill: parent
            spacing: 32

            Repeater {
                model: view.panel.tiers

                HomeEntry {
                    id: tier

                    required property int index
                    required property var model

                    objectName: "tier" + index
                    height: row.height
                    width: (row.width - 2 * row.spacing) / 3
                    art: "lobby/cup" + index
                    caption: (closed ? "Needs a balance of " : "Table limit ") + model.amountText
                    closed: model.locked
                    tint: ["#8A4B24", "#4A6087", "#9A2A30"][index]
                    title: model.title
                    onClicked: view.panel.OnTourmentBtnClick(index)
                }
            }
        }
    }
}
