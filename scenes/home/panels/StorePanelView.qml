pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The chip store: six products in two rows.
WhileShown {
    id: view

    required property HomeSceneStore panel

    shown: panel.active

    PanelFrame {
        balance: view.panel.profile.balance
        subtitle: "Chips are for play only and have no cash value"
        title: "Store"
        onClosed: view.panel.OnUIButtonClick("back")

        Grid {
            id: shelf

            anchors { fill: parent; topMargin: Theme.gap }
            columns: 3
            spacing: 24

            Repeater {
                model: view.panel.products

                ProductButton {
                    height: (shelf.height - shelf.spacing) / 2
                    width: (shelf.width - 2 * shelf.spacing) / 3
                    onClicked: view.panel.buy(index)
                }
            }
        }
    }
}
