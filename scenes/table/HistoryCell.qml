import QtQuick
import Zendral

// One round in the history panel: both totals, with the markers of the side bets.
Rectangle {
    id: cell

    required property int playerTotal
    required property int bankerTotal
    required property string playerCircle
    required property string bankerCircle
    required property bool playerPair
    required property bool bankerPair
    required property bool bonus
    required property bool quick

    component Side: HistoryMark {
        id: half

        required property bool bonus
        required property bool quick

        width: 64

        Icon {
            anchors { horizontalCenter: parent.right; verticalCenter: parent.top; verticalCenterOffset: 8 }
            color: Theme.brightGold
            size: 24
            style: Text.Outline
            styleColor: Theme.ink
            text: Icons.star
            visible: half.bonus && half.circle === "win"
        }
        Icon {
            anchors { horizontalCenter: parent.right; bottom: parent.bottom }
            color: Theme.ivory
            size: 24
            style: Text.Outline
            styleColor: Theme.ink
            text: Icons.bolt
            visible: half.quick
        }
    }

    color: Theme.raised
    radius: Theme.radius

    Column {
        anchors.centerIn: parent
        spacing: 6

        Side {
            bonus: cell.bonus
            circle: cell.playerCircle
            pair: cell.playerPair
            quick: cell.quick
            side: Theme.player
            text: cell.playerTotal
        }
        Side {
            bonus: cell.bonus
            circle: cell.bankerCircle
            pair: cell.bankerPair
            quick: cell.quick
            side: Theme.banker
            text: cell.bankerTotal
        }
    }
}
