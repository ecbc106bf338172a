pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The online room in 2D.
Item {
    id: view

    required property MultiplayerScene2D scene
    readonly property var faceUpCards: scene.presentation.deal.cards.faceUp

    FlatTableView {
        id: flat

        display: view.scene.presentation
        onOtherSeatTapped: view.scene.manager.OtherplayerClick()
    }
    Repeater {
        model: [2, 3, 4, 5]

        RoomSeatPlate {
            required property int modelData
            readonly property point centre: FlatLayout.platePoint(number)

            x: flat.origin.x + centre.x - width / 2
            y: flat.origin.y + centre.y - height / 2
            manager: view.scene.manager
            number: modelData
        }
    }
    RoomHud {
        hasView: false
        manager: view.scene.manager
    }
}
