pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The turning part of the wheel. Turned clockwise by 30 k degrees, it has label k at the top.
Picture {
    id: face

    required property var labels

    height: 800
    width: 800
    art: "prizes/wheel-face"

    Repeater {
        model: face.labels

        Item {
            id: spoke

            required property int index
            required property string modelData

            anchors.centerIn: parent
            rotation: -90 - 30 * index

            Amount {
                anchors.verticalCenter: parent.verticalCenter
                x: 160
                width: 180
                color: Theme.ivory
                horizontalAlignment: Text.AlignRight
                size: 50
                text: spoke.modelData
            }
        }
    }
}
