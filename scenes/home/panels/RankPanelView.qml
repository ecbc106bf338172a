pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The leaderboards: a list, the player's own place under it, and the selected player beside it.
WhileShown {
    id: view

    required property HomeSceneRank panel

    shown: panel.active

    PanelFrame {
        panelHeight: 1000
        panelWidth: 1640
        subtitle: !view.panel.isDataLoaded && list.count > 0 ? "Loading..."
                : view.panel.istournment || view.panel.dayLeftText === "" ? ""
                : "The week ends in  " + view.panel.dayLeftText + "  " + view.panel.timeLeftText
        title: "Leaderboards"
        onClosed: view.panel.OnRankingBtnClick("back")

        tabs: [
            Tabs {
                current: view.panel.istournment ? 1 : 0
                titles: ["Weekly", "Tournament"]
                onChosen: index => view.panel.onTabClick(index)
            },
            Tabs {
                current: view.panel.showsFriends ? 1 : 0
                names: ["global", "friends"]
                titles: ["Global", "Friends"]
                onChosen: index => view.panel.onIneerTabClick(names[index] === "global" ? 1 : 0)
            }
        ]

        ScrollList {
            id: list

            anchors { left: parent.left; right: pane.left; top: parent.top; bottom: rule.top }
            anchors { rightMargin: Theme.gap; bottomMargin: Theme.gap }
            emptyIcon: Icons.trophy
            emptyText: view.panel.showsFriends ? "Sign in to see your friends here" : "Nobody is on this board yet"
            failed: view.panel.failed
            failedText: view.panel.failedText
            loading: !view.panel.isDataLoaded
            model: view.panel.rows
            spacing: 10
            onAskedAgain: view.panel.askAgain()

            delegate: RankRow {
                id: row

                width: list.rowWidth
                highlighted: view.panel.details.rank === rank
                hasMedal: rank <= 3

                Tap {
                    objectName: "row" + (row.rank - 1)
                    anchors.fill: parent
                    label: row.playername
                    onClicked: view.panel.OnPlayerInfoClick(row.rank)
                }
            }
        }

        GoldRule {
            id: rule

            anchors { bottom: own.top; bottomMargin: Theme.gap }
            width: list.rowWidth
        }

        Column {
            id: own

            anchors.bottom: parent.bottom

            Repeater {
                model: view.panel.ownRow

                RankRow {
                    width: list.rowWidth
                    border.color: Theme.goldLine
                    color: Qt.darker(Theme.felt, 1.25)
                }
            }
        }

        RankDetailsPane {
            id: pane

            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 500
            details: view.panel.details
        }
    }
}
