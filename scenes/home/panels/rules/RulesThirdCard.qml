import QtQuick
import Zendral

// When each hand draws.
Item {
    Column {
        id: points

        anchors { left: parent.left; right: natural.left; rightMargin: 48; verticalCenter: natural.verticalCenter }
        spacing: 36

        RulePoint {
            width: points.width
            heading: "8 or 9 on two cards is a natural"
            icon: Icons.star
            text: "If either hand has one, nobody draws."
        }

        RulePoint {
            width: points.width
            heading: "Otherwise the Player goes first"
            icon: Icons.user
            text: "It draws one card on 0 to 5, and stands on 6 or 7."
        }

        RulePoint {
            width: points.width
            heading: "Then the Banker"
            icon: Icons.diamond
            text: "If the Player stood, it draws on 0 to 5. If the Player drew, the table below decides. The dealer does all this for you."
        }
    }

    FeltCard {
        id: natural

        anchors { right: parent.right; top: parent.top; bottom: table.top; bottomMargin: 24 }
        width: 460

        ExampleCards {
            anchors.centerIn: parent
            caption: "A natural 8"
            cardWidth: 170
            cards: ["d8", "s000"]
        }
    }

    RuleTable {
        id: table

        anchors.bottom: parent.bottom
        width: parent.width
        caseHeading: "Player's third card"
        cases: ["0, 1 or 9", "2 or 3", "4 or 5", "6 or 7", "8"]
        outcomeHeading: "Banker draws on"
        outcomes: ["0 to 3", "0 to 4", "0 to 5", "0 to 6", "0 to 2"]
    }
}
