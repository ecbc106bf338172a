import QtQuick
import QtQuick.Shapes
import Zendral

// The seconds left to bet, inside a ring that drains.
Plate {
    id: dial

    required property RoomClock clock
    readonly property bool running: clock.ClockFill > 0
    readonly property color ink: !running ? Theme.faint : Number(clock.clockText) <= 5 ? Theme.alert : Theme.brightGold

    height: 128
    width: height
    Accessible.name: "Seconds left to bet: " + clock.clockText
    Accessible.role: Accessible.StaticText

    Rectangle {
        anchors { fill: parent; margins: 9 }
        border.color: Theme.line
        border.width: 10
        color: "transparent"
        radius: height / 2
    }
    Shape {
        anchors.fill: parent
        visible: dial.running

        ShapePath {
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            strokeColor: dial.ink
            strokeWidth: 10

            PathAngleArc {
                centerX: dial.height / 2
                centerY: centerX
                radiusX: centerX - 14
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * dial.clock.ClockFill
            }
        }
    }
    Amount {
        anchors.centerIn: parent
        width: 80
        color: dial.ink
        horizontalAlignment: Text.AlignHCenter
        size: 48
        text: dial.clock.clockText
    }
}
