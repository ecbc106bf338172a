import QtQuick
import Zendral

// One figure of the round, above a seat's plate.
Rectangle {
    id: tag

    property string icon
    property string text
    property color ink: Theme.ivory

    implicitHeight: 42
    implicitWidth: line.implicitWidth + 36
    border { color: Theme.goldLine; width: 1 }
    color: Theme.glass
    radius: height / 2

    Row {
        id: line

        anchors.centerIn: parent
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.smallText
            text: tag.icon
            visible: text !== ""
        }
        Label {
            width: Math.min(implicitWidth, 640)
            bold: true
            color: tag.ink
            maximumLineCount: 1
            size: 24
            text: tag.text
        }
    }
}
