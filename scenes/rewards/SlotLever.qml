import QtQuick
import Zendral

// The bonus slot's lever. It swings towards the player as `pull` goes from 0 to 1.
Tap {
    id: lever

    property real pull: 0
    property bool ready: false
    readonly property real pivot: 400
    readonly property real knobY: pivot - 310 * Math.cos(pull * 2.2)

    objectName: "lever"
    height: 640
    width: 330
    label: "Pull the lever"
    pressedScale: 1

    Behavior on pull { NumberAnimation { duration: 100 } }

    Picture {
        y: lever.pivot - height / 2
        height: 180
        width: 104
        art: "prizes/slot-mount"
    }

    Rectangle {
        x: 70 - width / 2
        y: Math.min(lever.knobY, lever.pivot) - radius
        height: Math.abs(lever.knobY - lever.pivot) + width
        width: 24
        radius: width / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.faint }
            GradientStop { position: 0.35; color: "white" }
            GradientStop { position: 1; color: Theme.line }
        }
    }

    Picture {
        x: 70 - width / 2
        y: lever.knobY - height / 2 + (lever.pressed && lever.ready ? 12 : 0)
        height: 108
        width: 108
        art: "prizes/slot-knob"
        scale: 1 + 0.3 * Math.sin(lever.pull * 2.2)
    }

    Plate {
        x: 146
        y: 54
        height: 72
        width: 170
        golden: true
        lit: lever.lit
        visible: lever.ready

        Label {
            anchors.centerIn: parent
            bold: true
            color: Theme.inkOnGold
            font.letterSpacing: 1.5
            text: "PULL"
        }
    }
}
