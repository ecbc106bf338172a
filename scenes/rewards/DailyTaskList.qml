pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The day's four tasks.
Column {
    id: list

    required property HomeSceneDailyTask panel
    readonly property var icons: ({ level: Icons.up, gift: Icons.gift, spot: Icons.star, bet: Icons.chips, win: Icons.trophy })

    spacing: Theme.gap

    Repeater {
        model: list.panel.tasks

        TaskCard {
            id: card

            required property string topic

            height: (list.height - 3 * list.spacing) / 4
            width: list.width
            control: "collect"
            icon: list.icons[topic] ?? ""
            onTapped: list.panel.onCollectButton(index)

            Connections {
                target: list.panel

                function onPaid(slot: int) {
                    if (slot === card.index)
                        card.celebrate();
                }
            }
        }
    }
}
