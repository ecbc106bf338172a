import QtQuick
import Zendral

// The rounded, gold-edged surface under buttons and read-outs.
Rectangle {
    property bool golden: false
    property bool lit: false

    border.color: lit ? Theme.ivory : golden ? Theme.brightGold : Theme.goldLine
    border.width: Theme.hairline
    gradient: golden ? Theme.goldFace : Theme.darkFace
    radius: height / 2
}
