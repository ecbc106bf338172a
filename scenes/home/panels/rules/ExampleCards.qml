pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// A few cards side by side, with a caption under them.
Column {
    id: example

    // Card codes, as the art names them.
    property list<string> cards
    property real cardWidth: 120
    property real overlap: -10
    property string caption

    spacing: 14

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: -example.overlap

        Repeater {
            model: example.cards.length

            Picture {
                required property int index

                height: width * 1.4
                width: example.cardWidth
                art: "cards/" + example.cards[index]
            }
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        bold: true
        text: example.caption
        visible: text !== ""
    }
}
