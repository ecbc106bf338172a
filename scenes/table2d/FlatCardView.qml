import QtQuick
import Zendral

// A card on a 2D table, which turns over about its long axis.
Item {
    id: card

    property int deck
    property string face
    // From 0, face down, to 1, face up.
    property real turn: 0
    readonly property real raised: Math.sin(turn * Math.PI)

    Rectangle {
        x: (card.width - width) / 2 + 3 + 14 * card.raised
        y: 5 + 10 * card.raised
        height: card.height
        width: card.width * Math.max(0.1, Math.abs(Math.cos(card.turn * Math.PI)))
        color: "#50000000"
        radius: 10
    }
    Item {
        anchors.fill: parent
        scale: 1 + 0.12 * card.raised
        transform: Rotation {
            angle: 180 * (card.turn < 0.5 ? card.turn : card.turn - 1)
            axis { x: 0; y: 1; z: 0 }
            origin { x: card.width / 2; y: card.height / 2 }
        }

        Picture {
            anchors.fill: parent
            art: "cards/back" + card.deck
            visible: card.turn < 0.5
        }
        Picture {
            anchors.fill: parent
            art: card.face === "" ? "" : "cards/" + card.face
            visible: card.turn >= 0.5
        }
    }
}
