pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// A half-round table seen from above, in a lobby table's own colours. Give it a width.
Item {
    id: table

    property color felt
    property color rail
    // Varies the chips from one table to the next.
    property int look: 0
    readonly property real unit: width / 100

    height: width / 2

    // Circles, of which only the lower halves show.
    Item {
        anchors.fill: parent
        clip: true

        Rectangle {
            y: -table.height
            height: width
            width: table.width
            border.color: Theme.goldLine
            border.width: Theme.hairline
            color: table.rail
            radius: width / 2

            Rectangle {
                anchors { fill: parent; margins: 5 * table.unit }
                border.color: Theme.gold
                border.width: 3
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0.5; color: Qt.lighter(table.felt, 1.45) }
                    GradientStop { position: 1; color: table.felt }
                }
            }

            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    anchors { fill: parent; margins: table.unit * (10 + 6 * index) }
                    border.color: Theme.gold
                    border.width: Theme.hairline
                    color: "transparent"
                    opacity: 0.5
                    radius: width / 2
                }
            }
        }
    }

    Rectangle {
        x: -table.unit
        y: -2 * table.unit
        height: 4 * table.unit
        width: table.width + 2 * table.unit
        border.color: Theme.goldLine
        color: table.rail
        radius: height / 2
    }

    Picture {
        x: 37 * table.unit
        y: 5 * table.unit
        height: width * 1.4
        width: 13 * table.unit
        art: "cards/" + ["h9", "d8", "c9", "h8", "d9", "s8"][table.look % 6]
        rotation: -9
    }

    Picture {
        x: 50 * table.unit
        y: 5 * table.unit
        height: width * 1.4
        width: 13 * table.unit
        art: "cards/" + ["s0000", "c000", "h00", "s000", "c0000", "d00"][table.look % 6]
        rotation: 9
    }

    Chip { x: 18 * table.unit; y: 16 * table.unit; width: 10 * table.unit; art: "chips/chip" + table.look % 4 }
    Chip { x: 68 * table.unit; y: 21 * table.unit; width: 10 * table.unit; art: "chips/chip" + (table.look + 1) % 4 }
    Chip { x: 36 * table.unit; y: 28 * table.unit; width: 10 * table.unit; art: "chips/chip" + (table.look + 3) % 4 }
}
