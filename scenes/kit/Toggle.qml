import QtQuick
import Zendral

// An on/off switch. It only reports a tap: the owner sets `checked`.
Tap {
    id: toggle

    property bool checked: false

    implicitHeight: Theme.tapSize
    implicitWidth: 148
    Accessible.checked: checked
    Accessible.role: Accessible.CheckBox

    Rectangle {
        id: track

        anchors.centerIn: parent
        height: 64
        width: parent.width
        border.color: toggle.lit ? Theme.ivory : toggle.checked ? Theme.gold : Theme.line
        border.width: Theme.hairline
        color: toggle.checked ? Theme.felt : Theme.ink
        radius: height / 2

        Label {
            x: toggle.checked ? 8 : 60
            height: track.height
            width: track.width - 68
            bold: true
            color: toggle.checked ? Theme.ivory : Theme.faint
            horizontalAlignment: Text.AlignHCenter
            size: Theme.smallText
            text: toggle.checked ? "ON" : "OFF"
        }

        Plate {
            x: toggle.checked ? track.width - width - 6 : 6
            y: 6
            height: 52
            width: 52
            golden: toggle.checked

            Behavior on x {
                NumberAnimation { duration: Theme.easeMs; easing.type: Easing.OutCubic }
            }
        }
    }
}
