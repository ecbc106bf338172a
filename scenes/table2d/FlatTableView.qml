pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// What both 2D scenes have under their controls: the table from above, with all that lies on it.
Item {
    id: view

    required property FlatRoundDisplay display
    // The middle of the dealer's edge, from which FlatLayout measures.
    readonly property point origin: Qt.point(Viewport.width / 2, 64 + (Viewport.height - 1080) / 2)

    signal otherSeatTapped

    anchors.fill: parent

    FlatTablePicture {
        anchors.fill: parent
        look: view.display.onlineTable
        origin: view.origin
        density: Viewport.scale
    }

    Item {
        x: view.origin.x
        y: view.origin.y

        Repeater {
            model: view.display.chips.litSpots

            FlatSpotGlow {
                required property string modelData

                outline: FlatLayout.outline(modelData)
            }
        }
        Repeater {
            model: [false, true]

            HandTotal {
                required property bool modelData

                x: (isBanker ? 190 : -190) - width / 2
                y: 304
                isBanker: modelData
                totals: view.display.deal.totals
            }
        }
        FlatDealView {
            deal: view.display.deal
            deck: view.display.deckColour
        }
        FlatChipsView {
            chips: view.display.chips
        }
    }

    SpotControls {
        projection: FlatLayout.projection(view.origin)
        table: view.display.table
        onOtherSeatTapped: view.otherSeatTapped()
    }
}
