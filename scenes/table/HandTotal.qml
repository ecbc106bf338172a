import QtQuick
import Zendral

// One hand's running total on its circle, and how the hand stands.
Plate {
    id: hand

    required property HandTotals totals
    required property bool isBanker
    // Whether the standing is spelt out.
    property bool marked: true

    readonly property string circle: isBanker ? totals.bankerCircle : totals.playerCircle
    readonly property bool decided: marked && totals.decided
    readonly property color side: isBanker ? Theme.banker : Theme.player

    implicitHeight: 68
    implicitWidth: 232
    golden: decided && circle === "win"
    visible: totals.shown

    Rectangle {
        id: disc

        x: hand.isBanker ? 0 : hand.width - width
        height: hand.height
        width: height
        border.color: hand.circle === "win" ? Theme.brightGold : hand.circle === "tie" ? Theme.ivory : Theme.goldLine
        border.width: hand.circle === "win" ? 5 : Theme.hairline
        color: hand.circle === "tie" ? Theme.tie : hand.circle === "lose" ? Qt.darker(hand.side, 2.1) : hand.side
        radius: height / 2

        Label {
            anchors.centerIn: parent
            bold: true
            size: Theme.headingText
            text: hand.isBanker ? hand.totals.BankerTotal : hand.totals.PlayerTotal
        }
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: hand.isBanker ? disc.width - 6 : 8
        width: hand.width - disc.width
        spacing: -4

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            bold: true
            color: hand.golden ? Theme.inkOnGold : Theme.ivory
            size: 24
            text: hand.isBanker ? "BANKER" : "PLAYER"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            bold: true
            color: hand.golden ? Theme.inkOnGold : Theme.brightGold
            size: Theme.smallText
            text: hand.circle === "tie" ? "TIE" : hand.decided ? "WINS" : "LEADS"
            visible: hand.marked && (hand.circle === "win" || hand.circle === "tie")
        }
    }
}
