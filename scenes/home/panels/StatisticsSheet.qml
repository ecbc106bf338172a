pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The player's profile and running totals.
PanelFrame {
    id: sheet

    required property HomeSceneStatistics panel

    balance: panel.profile.balance
    title: "Statistics"
    onClosed: panel.OnButtonclick("back")

    StatisticsProfile {
        id: profile

        anchors { top: parent.top; bottom: parent.bottom }
        width: 440
        panel: sheet.panel
    }

    Grid {
        id: grid

        readonly property size cell: Qt.size((width - spacing) / 2, (height - 5 * spacing) / 6)

        anchors { fill: parent; leftMargin: profile.width + 24 }
        columns: 2
        spacing: 12

        Repeater {
            model: [
                [Icons.repeat, "Online rounds played", sheet.panel.TotalRoundsNo],
                [Icons.chart, "Win rate", sheet.panel.WinRate],
                [Icons.chips, "Total bets", sheet.panel.TotalBets],
                [Icons.diamond, "Total wins", sheet.panel.TotalWIns],
                [Icons.up, "Largest bet", sheet.panel.MaxBetNo],
                [Icons.star, "Largest win", sheet.panel.MaxWinNo],
                [Icons.key, "Rooms unlocked", sheet.panel.TableMP],
                [Icons.bolt, "Tournaments unlocked", sheet.panel.TableSP],
                [Icons.trophy, "Tournament winnings", sheet.panel.TournmentBalance],
                [Icons.medal, "Rewards collected", sheet.panel.RewardsCompleteNotext],
                [Icons.tasks, "Tasks completed today", sheet.panel.TaskCompleteText]
            ]

            StatisticTile {
                required property var modelData

                height: grid.cell.height
                width: grid.cell.width
                caption: modelData[1]
                figure: modelData[2]
                icon: modelData[0]
            }
        }

        Item {
            height: grid.cell.height
            width: grid.cell.width

            PillButton {
                objectName: "dailytask"
                anchors.centerIn: parent
                width: parent.width
                icon: Icons.calendar
                text: "Daily tasks"
                onClicked: sheet.panel.onTaskbuttonClick()
            }
        }
    }
}
