import QtQuick
import Zendral

// A button with a caption and, optionally, an icon. The primary one of a screen is gold.
Tap {
    id: button

    property string text
    property string icon
    property bool primary: false
    property int textSize: 26
    readonly property bool golden: primary && enabled

    implicitHeight: Theme.tapSize
    implicitWidth: Math.max(160, caption.implicitWidth + 72)
    label: text

    Plate {
        anchors.fill: parent
        golden: button.golden
        lit: button.lit
    }

    Row {
        id: caption

        anchors.centerIn: parent
        spacing: 14

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            color: button.golden ? Theme.inkOnGold : Theme.gold
            size: button.textSize + 4
            text: button.icon
            visible: text !== ""
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            bold: true
            color: button.golden ? Theme.inkOnGold : Theme.ivory
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1.5
            size: button.textSize
            text: button.text
        }
    }
}
