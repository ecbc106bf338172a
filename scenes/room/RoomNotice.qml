import QtQuick
import Zendral

// A line that stays on the screen for as long as it holds.
Plate {
    id: notice

    property alias icon: glyph.text
    property alias text: line.text

    implicitHeight: 72
    implicitWidth: content.implicitWidth + 64

    Row {
        id: content

        anchors.centerIn: parent
        spacing: Theme.gap

        Icon {
            id: glyph

            height: notice.height
            size: Theme.bodyText
        }
        Label {
            id: line

            height: notice.height
            width: Math.min(implicitWidth, 640)
            bold: true
            size: 26
        }
    }
}
