import QtQuick
import Zendral

// One rule: an emblem, a heading and a sentence or two.
Row {
    id: point

    property string icon
    property string heading
    property string text

    spacing: 24

    Emblem {
        id: emblem

        width: 80
        icon: point.icon
    }

    Column {
        width: point.width - emblem.width - point.spacing
        spacing: 4

        Label {
            bold: true
            color: Theme.brightGold
            size: 30
            text: point.heading
        }

        Label {
            width: parent.width
            size: 26
            text: point.text
            wrapMode: Text.Wrap
        }
    }
}
