import QtQuick
import Zendral

// A round button that shows an icon; give it a `label` for screen readers.
Tap {
    id: button

    property string icon
    property bool primary: false

    implicitHeight: Theme.tapSize
    implicitWidth: Theme.tapSize

    Plate {
        id: plate

        anchors.fill: parent
        golden: button.primary && button.enabled
        lit: button.lit
    }

    Icon {
        anchors.fill: parent
        color: plate.golden ? Theme.inkOnGold : Theme.gold
        size: button.height * 0.42
        text: button.icon
    }
}
