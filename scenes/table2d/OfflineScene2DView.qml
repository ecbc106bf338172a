import QtQuick
import Zendral

// The single-player table in 2D.
Item {
    id: view

    required property OfflineScene2D scene
    readonly property var faceUpCards: scene.presentation.deal.cards.faceUp

    FlatTableView {
        display: view.scene.presentation
        onOtherSeatTapped: view.scene.manager.OtherplayerClick()
    }
    OfflineHud {
        hasStore: false
        hasView: false
        manager: view.scene.manager
        seat: view.scene.seat
        table: view.scene.table
    }
    WhileShown {
        shown: view.scene.manager.loadingScreen

        Backdrop {
            Blocker {}
            Crest {
                anchors.centerIn: parent
            }
        }
    }
}
