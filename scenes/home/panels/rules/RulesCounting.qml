import QtQuick
import Zendral

// What the cards are worth, and how a hand adds up.
Item {
    FeltCard {
        id: values

        height: 290
        width: parent.width

        Row {
            anchors.centerIn: parent
            spacing: 56

            ExampleCards { caption: "Ace: 1"; cards: ["s1"] }
            ExampleCards { caption: "2 to 9: their number"; cards: ["h2", "c5", "d7", "s9"] }
            ExampleCards { caption: "10, J, Q and K: 0"; cards: ["d0", "c00", "h000", "s0000"] }
        }
    }

    RulePoint {
        id: lastDigit

        anchors.verticalCenter: sums.verticalCenter
        width: 600
        heading: "Only the last digit counts"
        icon: Icons.plus
        text: "Add the cards up and drop the tens, so a hand is always worth 0 to 9. It can never go bust."
    }

    FeltCard {
        id: sums

        anchors { left: lastDigit.right; right: parent.right; top: values.bottom; bottom: parent.bottom; leftMargin: 40; topMargin: 24 }

        Row {
            anchors.centerIn: parent
            spacing: 56

            ExampleCards { caption: "15 counts as 5"; cards: ["h7", "c8"] }
            ExampleCards { caption: "10 counts as 0"; cards: ["s3", "d1", "c6"] }
        }
    }
}
