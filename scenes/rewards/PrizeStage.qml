import QtQuick
import Zendral

// The darkened screen on which the slot and the wheel stand, with their light and their shower of coins.
Item {
    id: stage

    property bool won: false
    property bool closable: true
    property string balance
    default property alias content: prize.data

    signal closed

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    onWonChanged: if (won) shower.play()

    Rectangle {
        anchors.fill: parent
        color: Theme.blackout

        Blocker {}
    }

    PrizeRays {
        anchors.centerIn: parent
        shining: stage.won
    }

    CoinBurst {
        id: shower

        anchors.centerIn: parent
        coinSize: 84
        count: 44
        duration: 1500
        reach: 520
    }

    Item {
        id: prize

        anchors.fill: parent

        NumberAnimation on opacity { from: 0.3; to: 1; duration: Theme.easeMs }
        NumberAnimation on scale { from: 0.85; to: 1; duration: Theme.easeMs; easing.type: Easing.OutBack }
    }

    Row {
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        spacing: 24

        Plate {
            height: Theme.tapSize
            width: amount.width + 72
            visible: stage.balance !== ""

            Amount {
                id: amount

                anchors.centerIn: parent
                text: stage.balance
            }
        }

        RoundButton {
            objectName: "back"
            icon: Icons.close
            label: "Close"
            visible: stage.closable
            onClicked: stage.closed()
        }
    }
}
