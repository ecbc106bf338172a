import QtQuick
import Zendral

// The single-player table.
Item {
    id: view

    required property OfflineScene3D scene
    readonly property var faceUpCards: scene.presentation.faceUpCards

    TableStage {
        presentation: view.scene.presentation
    }
    PlatePlace {
        camera: view.scene.presentation.camera
        number: 3

        BotPlate {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            bot: view.scene.bot
        }
    }
    OfflineHud {
        dealShown: view.scene.table.canPlaceBets
        manager: view.scene.manager
        seat: view.scene.seat
        table: view.scene.table
        onStoreTapped: view.scene.manager.GotoStore()
        onViewTapped: view.scene.presentation.DoneBetting()
    }
}
