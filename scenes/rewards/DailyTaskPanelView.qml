pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The panel of the daily tasks, the reward ladder and the badges.
WhileShown {
    id: view

    required property HomeSceneDailyTask panel

    shown: panel.active

    PanelFrame {
        balance: view.panel.profile.balance
        panelWidth: 1560
        title: ["Daily tasks", "Rewards", "Badges"][view.panel.tab]
        onClosed: view.panel.Hide()

        tabs: [
            Tabs {
                current: view.panel.tab
                titles: ["Daily", "Rewards", "Badges"]
                onChosen: index => view.panel.ChoseTab(index)
            }
        ]

        Row {
            anchors { right: parent.right; rightMargin: 8; bottom: parent.top; bottomMargin: 24 }
            height: Theme.tapSize
            spacing: 14
            visible: view.panel.tab === HomeSceneDailyTask.Daily

            Icon {
                height: parent.height
                text: Icons.clock
            }

            Label {
                height: parent.height
                color: Theme.muted
                text: "New tasks in"
            }

            Label {
                height: parent.height
                width: 190
                bold: true
                elide: Text.ElideNone
                size: 30
                text: view.panel.DailyTaskTimeleft
            }
        }

        DailyTaskList {
            anchors.fill: parent
            panel: view.panel
            visible: view.panel.tab === HomeSceneDailyTask.Daily
        }

        WhileShown {
            shown: view.panel.tab === HomeSceneDailyTask.Rewards

            LadderList {
                ladder: view.panel.RewardTab
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: 32
            visible: view.panel.tab === HomeSceneDailyTask.Badges

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 280
                width: 240
                art: "prizes/rosette"
                opacity: 0.6
            }

            Label {
                color: Theme.muted
                size: 32
                text: "No badges yet"
            }
        }
    }
}
