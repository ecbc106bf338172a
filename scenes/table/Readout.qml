import QtQuick
import Zendral

// A small caption over a figure, on a plate.
Plate {
    id: readout

    property string caption
    property string text

    implicitHeight: Theme.tapSize
    implicitWidth: Math.max(150, lines.implicitWidth + 64)

    Column {
        id: lines

        anchors.centerIn: parent
        spacing: -4

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.muted
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1.5
            size: Theme.smallText
            text: readout.caption
        }
        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 32
            text: readout.text
        }
    }
}
