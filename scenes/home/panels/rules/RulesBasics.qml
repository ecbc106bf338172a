import QtQuick
import Zendral

// What a round is about.
Item {
    FeltCard {
        id: felt

        height: parent.height
        width: 680

        Grid {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
            columnSpacing: 44
            columns: 2
            horizontalItemAlignment: Grid.AlignHCenter
            rowSpacing: 24

            Title { size: Theme.headingText; text: "Player" }
            Title { size: Theme.headingText; text: "Banker" }
            ExampleCards { caption: "4 + 5 = 9"; cardWidth: 140; cards: ["h4", "s5"] }
            ExampleCards { caption: "0 + 7 = 7"; cardWidth: 140; cards: ["c0000", "d7"] }
        }

        Plate {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
            height: 80
            width: 460

            Amount {
                anchors.centerIn: parent
                text: "Player wins, 9 to 7"
            }
        }
    }

    Column {
        id: steps

        anchors { left: felt.right; right: parent.right; leftMargin: 48; verticalCenter: parent.verticalCenter }
        spacing: 44

        RulePoint {
            width: steps.width
            heading: "Bet on a hand"
            icon: Icons.chips
            text: "Pick a chip and tap Player, Banker or Tie. Those are only the names of two hands: you may back either."
        }

        RulePoint {
            width: steps.width
            heading: "The dealer does the rest"
            icon: Icons.play
            text: "Each hand gets two cards, and sometimes a third. Offline you tap Deal; in a room a clock closes the bets."
        }

        RulePoint {
            width: steps.width
            heading: "Closest to 9 wins"
            icon: Icons.trophy
            text: "Back the winning hand and you get your stake back, and as much again."
        }
    }
}
