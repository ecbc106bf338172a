pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The five plain bets and their odds.
Column {
    id: page

    spacing: 12

    Repeater {
        model: [
            { spot: "Player", tint: Theme.player, odds: "1 : 1", wins: "The Player's hand is higher. It loses on a tie." },
            { spot: "Banker", tint: Theme.banker, odds: "1 : 1", wins: "The Banker's hand is higher. No commission; it loses on a tie." },
            { spot: "Tie", tint: Theme.tie, odds: "8 : 1", wins: "Both hands have the same total." },
            { spot: "P Pair", tint: Theme.player, odds: "11 : 1", wins: "The Player's first two cards have the same rank." },
            { spot: "B Pair", tint: Theme.banker, odds: "11 : 1", wins: "The Banker's first two cards have the same rank." }
        ]

        RowCard {
            id: bet

            required property var modelData

            height: 100
            width: page.width

            Rectangle {
                id: spot

                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 12 }
                width: 260
                border.color: Theme.gold
                border.width: Theme.hairline
                color: Qt.darker(bet.modelData.tint, 1.4)
                radius: 12

                Title {
                    anchors.centerIn: parent
                    color: Theme.ivory
                    size: Theme.largeText
                    text: bet.modelData.spot
                }
            }

            Label {
                anchors { left: spot.right; leftMargin: 32; verticalCenter: parent.verticalCenter }
                text: bet.modelData.wins
            }

            Amount {
                anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                text: bet.modelData.odds
            }
        }
    }

    Label {
        height: 64
        width: page.width
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        size: 26
        text: "A win returns your stake as well: 100 chips on Tie at 8 : 1 bring back 900."
    }
}
