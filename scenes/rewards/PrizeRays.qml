import QtQuick
import Zendral

// The light behind a prize. It swells and turns once when `shining` is set.
Picture {
    id: rays

    property bool shining: false

    height: 1500
    width: 1500
    art: "prizes/rays"
    opacity: shining ? 1 : 0.3
    rotation: shining ? 40 : 0
    scale: shining ? 1.15 : 0.9
    // Soft light needs no detail, and a full-size picture would stall the frame that draws it.
    sourceSize { height: 600; width: 600 }

    Behavior on opacity { NumberAnimation { duration: 250 } }
    Behavior on rotation { NumberAnimation { duration: 3000; easing.type: Easing.OutQuad } }
    Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
}
