pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The online room.
Item {
    id: view

    required property MultiplayerScene3D scene
    readonly property var faceUpCards: scene.presentation.faceUpCards

    TableStage {
        presentation: view.scene.presentation
        onOtherSeatTapped: view.scene.manager.OtherplayerClick()
    }
    Repeater {
        model: 4

        RoomSeatPlate {
            required property int index
            readonly property point centre: view.scene.presentation.camera.plates[index]

            x: centre.x - width / 2
            y: centre.y - height / 2
            manager: view.scene.manager
            number: index + 2
        }
    }
    RoomHud {
        manager: view.scene.manager
        onViewTapped: view.scene.presentation.DoneBetting()
    }
}
