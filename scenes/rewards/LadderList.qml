pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The eleven tasks of the reward ladder.
ScrollList {
    id: list

    required property HomeSceneRewards ladder
    readonly property list<string> icons: [Icons.up, Icons.repeat, Icons.chips, Icons.lock, Icons.star, Icons.chart,
        Icons.bolt, Icons.gift, Icons.history, Icons.trophy, Icons.key]

    model: ladder.bars

    delegate: TaskCard {
        id: card

        width: list.rowWidth
        collectedTakesTaps: true
        control: "reward"
        icon: list.icons[index] ?? ""
        showsAmount: !collected
        onTapped: list.ladder.onRewardsCollectClick(index)

        Connections {
            target: list.ladder

            function onPaid(rewardsIndex: int) {
                if (rewardsIndex === card.index)
                    card.celebrate();
            }
        }
    }
}
