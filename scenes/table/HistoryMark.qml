import QtQuick
import Zendral

// One side of one round: solid in the side's colour for a win, hollow for a loss, green for a tie.
// A gold dot at the top left marks a pair.
Rectangle {
    id: mark

    required property color side
    required property string circle
    property bool pair: false
    property string text

    height: width
    border { color: circle === "lose" ? Qt.darker(side, 1.4) : Qt.lighter(color, 1.3); width: 2 }
    color: circle === "win" ? side : circle === "tie" ? Theme.tie : Theme.ink
    radius: width / 2

    Label {
        anchors.centerIn: parent
        bold: true
        color: mark.circle === "lose" ? Theme.muted : "white"
        size: Math.max(Theme.smallText, mark.width * 0.48)
        text: mark.text
    }
    Rectangle {
        x: -1
        y: -1
        height: width
        width: Math.max(12, mark.width * 0.3)
        border { color: Theme.ink; width: 2 }
        color: Theme.brightGold
        radius: width / 2
        visible: mark.pair
    }
}
