import QtQuick
import Zendral

// A room in the list: open, full, or locked until a level.
Tap {
    id: bar

    required property int index
    required property string tableNo
    required property string roomName
    required property string maxLimit
    required property string players
    required property string levelNeeded
    required property bool full
    required property color felt
    required property color rail
    readonly property bool locked: levelNeeded !== ""
    readonly property bool open: !locked && !full

    implicitHeight: 156
    label: roomName
    pressedScale: 0.99

    RowCard {
        anchors.fill: parent
        highlighted: bar.lit && bar.open
    }

    Label {
        x: 24
        height: bar.height
        width: 84
        color: Theme.faint
        text: bar.tableNo
    }

    MiniatureTable {
        anchors.verticalCenter: parent.verticalCenter
        x: 112
        width: 220
        felt: bar.felt
        look: bar.index
        opacity: bar.locked ? 0.35 : 1
        rail: bar.rail
    }

    Column {
        anchors { left: parent.left; leftMargin: 372; right: seats.left; verticalCenter: parent.verticalCenter }

        Title {
            width: parent.width
            color: bar.locked ? Theme.muted : Theme.brightGold
            maximumLineCount: 1
            size: Theme.headingText
            text: bar.roomName
        }

        Label {
            width: parent.width
            color: bar.locked ? Theme.faint : Theme.ivory
            text: bar.maxLimit
        }
    }

    Row {
        id: seats

        anchors { right: action.left; rightMargin: 48; verticalCenter: parent.verticalCenter }
        spacing: 14

        Icon { color: Theme.muted; size: 32; text: Icons.friends }
        Label { width: Math.min(implicitWidth, 160); bold: true; text: bar.players }
    }

    Plate {
        id: action

        anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
        height: Theme.tapSize
        width: 256
        golden: bar.open

        Row {
            anchors.centerIn: parent
            spacing: 10

            Icon { size: 30; text: Icons.lock; visible: bar.locked }

            Label {
                bold: true
                color: bar.open ? Theme.inkOnGold : Theme.muted
                size: 26
                text: bar.locked ? "LEVEL " + bar.levelNeeded : bar.full ? "FULL" : "JOIN"
            }
        }
    }
}
