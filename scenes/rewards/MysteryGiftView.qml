pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The mystery gift: its chest rises from the button to the middle of the screen, and its coins fly to the balance.
WhileShown {
    id: view

    required property MysteryGiftAnimation panel
    // The home screen's items that the chest grows out of and that the coins fly to.
    required property Item button
    required property Item chipDestination

    function centreOf(item: Item): point {
        return item.mapToItem(view, item.width / 2, item.height / 2);
    }

    shown: panel.active

    Item {
        id: stage

        readonly property bool paid: view.panel.prizeText !== ""
        readonly property point start: view.centreOf(view.button)
        readonly property point middle: Qt.point(width / 2, height / 2)
        readonly property point purse: view.centreOf(view.chipDestination)
        readonly property real coinDistance: Math.hypot(purse.x - middle.x, purse.y - middle.y) / view.width

        Accessible.name: "Mystery gift"
        Accessible.role: Accessible.Dialog
        onCoinDistanceChanged: view.panel.setCoinDistance(coinDistance)
        onPaidChanged: shower.play()

        Rectangle {
            anchors.fill: parent
            color: Theme.blackout
            opacity: stage.paid ? 1 : view.panel.size

            Blocker {}
        }

        PrizeRays {
            anchors.centerIn: parent
            shining: view.panel.frame >= 4
            visible: stage.paid || view.panel.size === 1
        }

        MysteryChest {
            readonly property real risen: stage.paid ? 1 : view.panel.size * (2 - view.panel.size)

            x: stage.start.x + (stage.middle.x - stage.start.x) * risen - width / 2
            y: stage.start.y + (stage.middle.y - stage.start.y) * risen - height / 2
            frame: view.panel.frame
            scale: view.panel.size
        }

        Repeater {
            model: view.panel.Coins

            Picture {
                required property int index
                required property bool flying
                required property real progress
                readonly property real arc: Math.sin(Math.PI * progress)

                x: stage.middle.x + (stage.purse.x - stage.middle.x) * progress + arc * 70 * (index % 4) - width / 2
                y: stage.middle.y - 40 + (stage.purse.y - stage.middle.y + 40) * progress
                   - arc * (60 + 50 * (index % 3)) - height / 2
                height: 96
                width: 96
                art: "prizes/coin"
                rotation: 50 * index + 360 * progress
                scale: 0.8 + 0.4 * arc - 0.35 * progress
                visible: flying
            }
        }

        CoinBurst {
            id: shower

            anchors.centerIn: parent
            coinSize: 72
            count: 28
            duration: 1400
            reach: 400
        }

        PrizeRibbon {
            anchors.centerIn: parent
            size: 110
            text: view.panel.prizeText
        }
    }
}
