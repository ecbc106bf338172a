pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The bonus slot: a cabinet with one reel and a lever.
WhileShown {
    id: view

    required property HomeSceneBouns panel

    shown: panel.active

    PrizeStage {
        balance: view.panel.profile.balance
        won: view.panel.won
        Accessible.name: "Bonus"
        onClosed: view.panel.OnUIButtonClick("back")

        Item {
            anchors.centerIn: parent
            height: 900
            width: 760

            SlotLever {
                x: 700
                y: 90
                pull: view.panel.leverPull
                ready: view.panel.canRoll
                onClicked: view.panel.OnUIButtonClick("bouns")
            }

            SlotReel {
                x: 130
                y: 300
                height: 330
                width: 500
                slot: view.panel
            }

            Picture {
                anchors.fill: parent
                art: "prizes/slot-cabinet"
            }

            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 148
                height: 100
                size: 88
                text: "Bonus"
            }
        }
    }
}
