pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The four chips. The chosen one is raised and ringed.
Row {
    id: rack

    required property BettingTable table

    spacing: 8

    Repeater {
        model: rack.table.rack.chipNames

        Tap {
            id: slot

            required property int index
            required property string modelData
            readonly property bool chosen: rack.table.rack.selectedChipIndex === index && !rack.table.rack.UndoSet

            objectName: modelData
            height: 128
            width: 120
            label: "Chip of " + chip.text
            onClicked: rack.table.OnButtonClicked(modelData)

            Rectangle {
                anchors { fill: chip; margins: -3; topMargin: 2; bottomMargin: -8 }
                color: "#70000000"
                radius: width / 2
            }
            Rectangle {
                anchors { fill: chip; margins: -8 }
                border { color: Theme.brightGold; width: 5 }
                color: Theme.ink
                radius: width / 2
                visible: slot.chosen
            }
            Chip {
                id: chip

                anchors.horizontalCenter: parent.horizontalCenter
                y: slot.chosen ? 0 : 14
                width: 110
                art: "chips/chip" + slot.index
                text: rack.table.rack.chipTexts[slot.index]
            }
        }
    }
}
