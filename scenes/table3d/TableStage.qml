pragma ComponentBehavior: Bound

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
    Total {
        centre: stage.presentation.camera.playerTotal
        isBanker: false
    }
    Total {
        centre: stage.presentation.camera.bankerTotal
        isBanker: true
    }

    component Total: CachedLayer {
        id: place

        required property point centre
        required property bool isBanker

        area: Qt.rect(centre.x - 118, centre.y - 36, 236, 72)

        HandTotal {
            anchors.centerIn: parent
            isBanker: place.isBanker
            marked: stage.presentation.WinLoosePB
            totals: stage.presentation.totals
        }
    }
}
