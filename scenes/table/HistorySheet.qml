pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// Every round of the visit, row by row with the newest row on top, and the visit's totals.
PanelFrame {
    id: sheet

    required property HistoryPanel history
    readonly property int boxesInRow: 12

    component Key: Row {
        property alias icon: glyph.text
        property alias ink: glyph.color
        property alias text: meaning.text

        spacing: 10

        Icon {
            id: glyph

            height: meaning.height
            size: 24
        }
        Label {
            id: meaning

            color: Theme.muted
            size: 24
        }
    }

    subtitle: "Player above, banker below"
    title: "History"
    onClosed: history.Close()

    GridView {
        id: grid

        // Rows fill upwards, so the view is only as tall as they are and hangs from the top.
        height: Math.min(Math.ceil(count / sheet.boxesInRow) * cellHeight, footer.y - Theme.gap)
        width: parent.width
        boundsBehavior: Flickable.StopAtBounds
        cellHeight: 176
        cellWidth: Math.floor(width / sheet.boxesInRow)
        clip: true
        model: sheet.history.boxes
        verticalLayoutDirection: GridView.BottomToTop
        onCountChanged: positionViewAtEnd()
        Component.onCompleted: positionViewAtEnd()

        delegate: HistoryCell {
            height: grid.cellHeight - 10
            width: grid.cellWidth - 10
        }
    }
    Notice {
        anchors { centerIn: parent; verticalCenterOffset: -60 }
        icon: Icons.history
        text: "No rounds have been dealt yet"
        visible: grid.count === 0
    }

    Item {
        id: footer

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.tapSize

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 28

            Key { icon: Icons.dot; ink: Theme.tie; text: "Tie" }
            Key { icon: Icons.dot; ink: Theme.brightGold; text: "Pair" }
            Key { icon: Icons.star; ink: Theme.brightGold; text: "Bonus" }
            Key { icon: Icons.bolt; ink: Theme.ivory; text: "Quick" }
        }
        Row {
            anchors.right: parent.right
            spacing: Theme.gap

            Readout { caption: "Total bet"; text: sheet.history.TotalSessionBetstext }
            Readout { caption: "Total won"; text: sheet.history.TotalSessionWinstext }
        }
    }
}
