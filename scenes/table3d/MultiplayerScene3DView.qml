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

        PlatePlace {
            id: place

            required property int index

            camera: view.scene.presentation.camera
            number: index + 2

            RoomSeatPlate {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                manager: view.scene.manager
                number: place.number
            }
        }
    }
    RoomHud {
        manager: view.scene.manager
        onViewTapped: view.scene.presentation.DoneBetting()
    }
}
