import QtQuick
import Zendral

// The mystery gift's chest in one of its ten poses, easing from each to the next.
Item {
    id: chest

    required property int frame
    // From 0, shut, over 0.5, where the lid is seen edge on, to 1.
    property real opening: Math.max(0, Math.min((frame - 2) / 4, 1))
    property real emptied: Math.max(0, (frame - 6) / 3)

    height: 480
    width: 560
    rotation: [-7, 7, -5, 3][frame] ?? 0

    Behavior on emptied { NumberAnimation { duration: 200 } }
    Behavior on opening { NumberAnimation { duration: 200 } }
    Behavior on rotation { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }

    Picture {
        anchors.fill: parent
        art: "prizes/chest-lining"
        transform: Scale { origin.y: chest.height / 2; yScale: Math.max(0, 2 * chest.opening - 1) }
    }

    Picture {
        y: 120 * Math.max(chest.emptied, Math.min(1, 2 - 2 * chest.opening))
        height: chest.height
        width: chest.width
        art: "prizes/chest-treasure"
    }

    Picture {
        anchors.fill: parent
        art: "prizes/chest-box"
    }

    Picture {
        anchors.fill: parent
        art: "prizes/chest-lid"
        transform: Scale { origin.y: chest.height / 2; yScale: Math.max(0, 1 - 2 * chest.opening) }
    }
}
