import QtQuick
import Zendral

// Who sits in a seat, with the round's stakes and winnings on tags above.
PlayerPlate {
    id: plate

    required property TableSeat seat
    readonly property SeatLabels labels: seat.labels

    balance: labels.playerBalanceText
    name: labels.playerNameText
    picture.avatar: labels.avatar
    picture.socialId: labels.socialId
    picture.source: labels.portrait

    ProgressBar {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: level.x + level.width + 6; rightMargin: 44; bottomMargin: 7 }
        height: 7
        value: plate.labels.progressImg
    }
    Badge {
        id: level

        x: Math.max(0, 100 - width)
        y: plate.height - 26
        implicitHeight: 32
        color: Theme.gold
        text: plate.labels.playerLevelText
        textColor: Theme.inkOnGold
    }
    Badge {
        anchors { left: parent.left; verticalCenter: parent.top; verticalCenterOffset: 12 }
        implicitHeight: 32
        color: Theme.player
        text: plate.labels.Adminbox ? "Admin" : ""
    }

    // They lap over the rim, to show whose they are where two plates stand close.
    Row {
        anchors { bottom: parent.top; bottomMargin: -8; horizontalCenter: parent.horizontalCenter }
        spacing: 6

        SeatTag {
            icon: plate.labels.isLoss ? "" : Icons.trophy
            ink: plate.labels.isLoss ? Theme.alert : Theme.gain
            text: plate.labels.playerTotalWinsText
            visible: plate.labels.netGain
        }
        SeatTag {
            icon: Icons.chips
            text: plate.labels.playerTotalBetsText
            // A loss already names the stake.
            visible: plate.labels.LoseBox && !plate.labels.isLoss
        }
    }
}
