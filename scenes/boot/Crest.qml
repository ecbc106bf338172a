import QtQuick
import Zendral

// The house crest: a natural nine on a gold-rimmed chip.
Picture {
    height: width
    width: 540
    art: "boot/crest"

    Picture {
        anchors { centerIn: parent; horizontalCenterOffset: -46; verticalCenterOffset: 2 }
        height: 231
        width: 165
        antialiasing: true
        art: "cards/s0000"
        rotation: -13
    }

    Picture {
        anchors { centerIn: parent; horizontalCenterOffset: 46; verticalCenterOffset: 2 }
        height: 231
        width: 165
        antialiasing: true
        art: "cards/h9"
        rotation: 11
    }
}
