import QtQuick
import Zendral

// The amount that was won, on a gold plate that springs up when `text` is set.
Plate {
    id: ribbon

    property alias text: amount.text
    property alias size: amount.size

    height: 1.7 * size
    width: amount.width + 1.4 * size
    border.width: 5
    golden: true
    scale: text !== "" ? 1 : 0.4
    visible: text !== ""

    Behavior on scale { NumberAnimation { duration: 320; easing.type: Easing.OutBack } }

    Amount {
        id: amount

        anchors.centerIn: parent
        color: Theme.inkOnGold
        size: 88
    }
}
