import QtQuick
import Zendral

// A small count or mark on the corner of something; hidden while it has no text.
Rectangle {
    property alias text: caption.text
    property alias textColor: caption.color

    implicitHeight: 40
    implicitWidth: Math.max(implicitHeight, caption.implicitWidth + 22)
    border.color: Theme.ink
    border.width: Theme.hairline
    color: Theme.banker
    radius: height / 2
    visible: text !== ""

    Label {
        id: caption

        anchors.centerIn: parent
        bold: true
        size: Theme.smallText
    }
}
