pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Zendral

// The light around a winning spot: ever narrower and brighter strokes along its border.
Item {
    id: glow

    required property var outline

    Repeater {
        model: [34, 24, 15, 6]

        Shape {
            id: band

            required property int modelData

            ShapePath {
                fillColor: Qt.alpha(Theme.ivory, 0.03)
                joinStyle: ShapePath.RoundJoin
                strokeColor: Qt.alpha(Theme.brightGold, Math.pow(6 / band.modelData, 1.4))
                strokeWidth: band.modelData

                PathPolyline {
                    path: glow.outline
                }
            }
        }
    }
}
