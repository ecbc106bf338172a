import QtQuick
import Zendral

// A medallion over a caption. It shows either a picture or an icon.
Tap {
    id: button

    property string text
    property string art
    property string icon
    property string badge
    // Its prize is not due yet.
    property bool waiting: false

    implicitHeight: 168
    implicitWidth: 200
    label: text

    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        height: width
        width: 116
        lit: button.lit
        opacity: button.waiting ? 0.45 : 1

        Picture {
            anchors { fill: parent; margins: 12 }
            art: button.art
        }

        Icon {
            anchors.fill: parent
            size: 48
            text: button.icon
        }

        Badge {
            x: parent.width - 30
            y: -4
            text: button.badge
        }
    }

    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 6 }
        color: button.waiting ? Theme.muted : Theme.ivory
        horizontalAlignment: Text.AlignHCenter
        size: 24
        text: button.text
    }
}
