import QtQuick
import Zendral

// A table in a lobby: its picture, its name and what it is played for.
Tap {
    id: card

    required property int index
    required property string title
    required property string stakes
    required property string status
    required property bool locked
    required property color felt
    required property color rail

    label: title
    pressedScale: 0.97

    RowCard {
        anchors.fill: parent
        highlighted: card.lit && !card.locked
    }

    MiniatureTable {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        width: Math.min(card.width - 72, (card.height - 172) * 2)
        felt: card.felt
        look: card.index
        opacity: card.locked ? 0.35 : 1
        rail: card.rail
    }

    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: words.top; bottomMargin: card.locked ? 80 : 0 }
        height: 56
        width: status.width + 48
        visible: card.status !== ""

        Row {
            id: status

            anchors.centerIn: parent
            spacing: 12

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                size: 26
                text: card.locked ? Icons.lock : Icons.friends
            }

            Label {
                bold: true
                size: 24
                text: card.status
            }
        }
    }

    Column {
        id: words

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 26 }
        spacing: 4
        topPadding: 10

        Title {
            width: parent.width
            color: card.locked ? Theme.muted : Theme.brightGold
            horizontalAlignment: Text.AlignHCenter
            size: 38
            text: card.title
        }

        Label {
            width: parent.width
            color: card.locked ? Theme.faint : Theme.ivory
            horizontalAlignment: Text.AlignHCenter
            size: 24
            text: card.stakes
        }
    }
}
