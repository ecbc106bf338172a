import QtQuick
import Zendral

// An icon on a coloured disc in a gold ring.
Plate {
    id: emblem

    property string icon
    property color tint: Theme.felt

    height: width
    width: 128
    golden: true

    Rectangle {
        anchors { fill: parent; margins: 7 }
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(emblem.tint, 1.3) }
            GradientStop { position: 1; color: Qt.darker(emblem.tint, 1.6) }
        }
    }

    Icon {
        anchors.fill: parent
        color: Theme.ivory
        size: emblem.width * 0.44
        text: emblem.icon
    }
}
