import QtQuick
import Zendral

// One figure of the statistics, under its caption.
RowCard {
    id: tile

    property string caption
    property string figure
    property string icon

    Icon {
        id: glyph

        x: 20
        height: tile.height
        width: 72
        size: 40
        text: tile.icon
    }

    Column {
        anchors { left: glyph.right; right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }

        Label {
            width: parent.width
            color: Theme.muted
            size: 24
            text: tile.caption
        }

        Amount {
            height: 52
            width: parent.width
            size: 40
            text: tile.figure
        }
    }
}
