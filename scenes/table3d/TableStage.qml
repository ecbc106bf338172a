import QtQuick
import Zendral

// What both 3D scenes have under their controls: the card room, the spots and the two totals.
Item {
    id: stage

    required property TablePresentation presentation

    signal otherSeatTapped

    anchors.fill: parent

    Binding {
        property: "screen"
        target: stage.presentation.camera
        value: Qt.size(Viewport.width, Viewport.height)
    }
    CardRoom {
        // An underlay takes its size in the window's own units, whatever the scale of its parents.
        height: stage.height * Viewport.scale
        width: stage.width * Viewport.scale
        presentation: stage.presentation
    }
    SpotControls {
        projection: stage.presentation.camera.feltProjection
        table: stage.presentation.table
        onOtherSeatTapped: stage.otherSeatTapped()
    }
    HandTotal {
        x: stage.presentation.camera.playerTotal.x - width / 2
        y: stage.presentation.camera.playerTotal.y - height / 2
        isBanker: false
        marked: stage.presentation.WinLoosePB
        totals: stage.presentation.totals
    }
    HandTotal {
        x: stage.presentation.camera.bankerTotal.x - width / 2
        y: stage.presentation.camera.bankerTotal.y - height / 2
        isBanker: true
        marked: stage.presentation.WinLoosePB
        totals: stage.presentation.totals
    }
}
