import QtQuick
import Zendral

// The amount that lies on a spot.
Rectangle {
    id: tag

    property alias text: amount.text
    property bool won: false
    // Another seat's stake.
    property bool muted: false

    height: muted ? 28 : 32
    width: Math.max(amount.implicitWidth + (muted ? 16 : 22), 48)
    border { color: tag.muted ? Theme.goldLine : Theme.gold; width: 1.5 }
    color: won ? Theme.brightGold : Theme.ink
    radius: height / 2
    visible: text !== ""

    Label {
        id: amount

        anchors.centerIn: parent
        bold: true
        color: tag.won ? Theme.inkOnGold : tag.muted ? Theme.muted : Theme.brightGold
        size: Theme.smallText
    }
}
