import QtQuick
import Zendral

// One message: the player's on the right, the operator's on the left.
Item {
    id: row

    required property string line
    required property bool fromPlayer

    height: bubble.height

    RowCard {
        id: bubble

        x: row.fromPlayer ? row.width - width : 0
        height: words.height + 44
        width: words.contentWidth + 56
        border.color: row.fromPlayer ? Theme.tie : Theme.goldLine
        color: row.fromPlayer ? Theme.felt : Theme.raised

        Label {
            id: words

            x: 28
            y: 22
            width: row.width * 0.75
            horizontalAlignment: Text.AlignLeft
            text: row.line
            wrapMode: Text.Wrap
        }
    }
}
