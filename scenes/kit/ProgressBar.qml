import QtQuick
import Zendral

// A bar filled to `value`, from 0 to 1.
Rectangle {
    id: bar

    property real value: 0
    property color fill: Theme.gold

    implicitHeight: 18
    implicitWidth: 320
    border.color: Theme.line
    border.width: 1
    color: Theme.ink
    radius: height / 2
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        height: bar.height
        width: Math.max(height, bar.width * Math.min(bar.value, 1))
        radius: bar.radius
        visible: bar.value > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(bar.fill, 1.25) }
            GradientStop { position: 1; color: Qt.darker(bar.fill, 1.15) }
        }
    }
}
