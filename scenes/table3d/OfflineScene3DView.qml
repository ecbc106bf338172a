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
    BotPlate {
        // The bot has seat 3, and the plates begin with seat 2.
        readonly property point centre: view.scene.presentation.camera.plates[1]

        x: centre.x - width / 2
        y: centre.y - height / 2
        bot: view.scene.bot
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
