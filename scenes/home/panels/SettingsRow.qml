import QtQuick
import Zendral

// One line of the settings: what it is about on the left, its control on the right.
RowCard {
    id: row

    property string icon
    property string title
    property string detail
    default property alias control: slot.data

    Icon {
        id: glyph

        height: row.height
        width: 112
        size: Theme.headingText
        text: row.icon
    }

    Column {
        anchors { left: glyph.right; right: slot.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 4

        Label {
            bold: true
            size: 30
            text: row.title
        }

        Label {
            width: parent.width
            color: Theme.muted
            maximumLineCount: 1
            size: 24
            text: row.detail
        }
    }

    Row {
        id: slot

        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
    }
}
