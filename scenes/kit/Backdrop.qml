import QtQuick
import Zendral

// The card room behind a full screen.
Picture {
    anchors.fill: parent
    art: "backdrop"
    fillMode: Image.PreserveAspectCrop
}
