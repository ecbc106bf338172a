import QtQuick
import Zendral

// A large illustrated card that leads to one way of playing.
Tap {
    id: entry

    property string art
    property string title
    property string caption
    property color tint
    // Cannot be played right now; the caption says why.
    property bool closed: false
    readonly property color shade: closed ? Theme.line : tint

    label: title
    pressedScale: 0.97

    Rectangle {
        anchors.fill: parent
        border.color: entry.lit ? Theme.brightGold : Theme.goldLine
        border.width: 3
        radius: Theme.panelRadius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(entry.shade, entry.lit ? 1.2 : 1) }
            GradientStop { position: 0.62; color: Qt.darker(entry.shade, 2) }
            GradientStop { position: 1; color: Qt.darker(entry.shade, 4.2) }
        }

        Rectangle {
            anchors { fill: parent; margins: 12 }
            border.color: Theme.gold
            color: "transparent"
            opacity: 0.3
            radius: Theme.panelRadius - 10
        }
    }

    Picture {
        anchors { fill: parent; margins: 22; bottomMargin: 152 }
        art: entry.art
        opacity: entry.closed ? 0.4 : 1
    }

    Icon {
        anchors { right: parent.right; top: parent.top; margins: 32 }
        size: 48
        text: Icons.lock
        visible: entry.closed
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24; bottomMargin: 38 }
        spacing: 10

        Title {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: Theme.headingText
            text: entry.title
        }

        Label {
            width: parent.width
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
            size: 25
            text: entry.caption
        }
    }
}
