pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// Every round of the visit, row by row with the newest row on top, and the visit's totals.
PanelFrame {
    id: sheet

    required property HistoryPanel history
    readonly property int boxesInRow: 12
    readonly property int rowsInView: 4
    readonly property int boxGap: 10
    readonly property real gridHeight: footer.y - Theme.gap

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

    // The places of the rounds to come, so that a short history reads as a score card.
    Grid {
        columns: sheet.boxesInRow
        spacing: sheet.boxGap
        visible: grid.count > 0

        Repeater {
            model: sheet.boxesInRow * sheet.rowsInView

            Rectangle {
                height: grid.cellHeight - sheet.boxGap
                width: grid.cellWidth - sheet.boxGap
                color: Qt.alpha(Theme.raised, 0.35)
                radius: Theme.radius
            }
        }
    }
    GridView {
        id: grid

        // Rows fill upwards, so the view is only as tall as they are and hangs from the top.
        height: Math.min(Math.ceil(count / sheet.boxesInRow) * cellHeight, sheet.gridHeight)
        width: parent.width
        boundsBehavior: Flickable.StopAtBounds
        cellHeight: Math.floor(sheet.gridHeight / sheet.rowsInView)
        cellWidth: Math.floor(width / sheet.boxesInRow)
        clip: true
        model: sheet.history.boxes
        verticalLayoutDirection: GridView.BottomToTop
        onCountChanged: positionViewAtEnd()
        Component.onCompleted: positionViewAtEnd()

        delegate: HistoryCell {
            height: grid.cellHeight - sheet.boxGap
            width: grid.cellWidth - sheet.boxGap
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
