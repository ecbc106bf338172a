import QtQuick
import Zendral

// A chip seen from above, with its value on it.
Picture {
    id: chip

    property alias text: value.text

    height: width
    width: 96

    Label {
        id: value

        anchors.centerIn: parent
        width: chip.width * 0.58
        bold: true
        color: Theme.ivory
        elide: Text.ElideNone
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: Theme.smallText
        size: chip.width * 0.28
    }
}
