pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The local player's seven spots as controls, each with the label of its stake.
Item {
    id: controls

    required property BettingTable table
    // Takes (x, y, 0) of the table's layout to this item.
    required property matrix4x4 projection

    signal otherSeatTapped

    anchors.fill: parent

    SpotMarks {
        id: marks

        felt: controls.table.felt
        projection: controls.projection
    }
    MouseArea {
        anchors.fill: parent
        onClicked: mouse => {
            if (marks.isOnOtherSeat(Qt.point(mouse.x, mouse.y)))
                controls.otherSeatTapped();
        }
    }
    Repeater {
        model: marks.spots

        Tap {
            required property SpotMark modelData

            objectName: modelData.name
            x: modelData.bounds.x
            y: modelData.bounds.y
            height: modelData.bounds.height
            width: modelData.bounds.width
            containmentMask: modelData
            pressedScale: 1
            onClicked: controls.table.OnLineClicked(modelData.name)
        }
    }
    Repeater {
        model: marks.spots

        CachedLayer {
            id: place

            required property SpotMark modelData

            area: Qt.rect(modelData.pileFoot.x - tag.width / 2 - 1, modelData.pileFoot.y - 7, tag.width + 2, tag.height + 2)
            visible: modelData.stakeText !== ""

            StakeTag {
                id: tag

                anchors.centerIn: parent
                text: place.modelData.stakeText
                won: place.modelData.won
            }
        }
    }
}
