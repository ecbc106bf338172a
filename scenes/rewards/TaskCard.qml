import QtQuick
import Zendral

// A daily task or a rung of the ladder: what it asks, how far it has come, what it pays, and its button.
RowCard {
    id: card

    required property int index
    required property string taskName
    required property string amountText
    required property string progressText
    required property real progress
    required property bool ready
    required property bool collected
    property string icon
    // The button's control name, without the row's number.
    property string control
    property bool showsAmount: true
    property bool collectedTakesTaps: false

    signal tapped

    function celebrate() {
        burst.play();
    }

    highlighted: ready
    z: burst.visible ? 1 : 0

    Plate {
        id: medallion

        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        height: 88
        width: 88
        golden: card.ready
        opacity: card.collected ? 0.5 : 1

        Icon {
            anchors.fill: parent
            color: card.ready ? Theme.inkOnGold : Theme.gold
            size: 40
            text: card.icon
        }
    }

    Column {
        id: wording

        anchors { left: medallion.right; right: coin.left; margins: 28; verticalCenter: parent.verticalCenter }
        spacing: 10

        Label {
            width: wording.width
            color: card.collected ? Theme.muted : Theme.ivory
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.smallText
            size: 30
            text: card.taskName
        }

        Row {
            spacing: 20
            visible: card.progressText !== ""

            ProgressBar {
                anchors.verticalCenter: parent.verticalCenter
                width: 400
                fill: card.progress < 1 ? Theme.tie : Theme.gold
                value: card.progress
            }

            Label {
                color: Theme.muted
                size: 24
                text: card.progressText
            }
        }
    }

    Picture {
        id: coin

        anchors { right: amount.left; rightMargin: 14; verticalCenter: parent.verticalCenter }
        height: 44
        width: 44
        art: "prizes/coin"
        opacity: amount.opacity
        visible: amount.visible
    }

    Amount {
        id: amount

        anchors { right: button.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 230
        opacity: card.collected ? 0.5 : 1
        size: 32
        text: card.amountText
        visible: card.showsAmount && text !== ""
    }

    PillButton {
        id: button

        objectName: card.control + card.index
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        width: 250
        icon: card.collected ? Icons.check : ""
        // It looks shut unless there is something to collect, but still answers a tap with the reason.
        opacity: card.ready ? 1 : 0.45
        primary: card.ready
        text: card.collected ? "Collected" : "Collect"
        textSize: card.collected ? 22 : 26
        visible: !card.collected || card.collectedTakesTaps
        onClicked: card.tapped()
    }

    Row {
        anchors.centerIn: button
        spacing: 12
        visible: !button.visible

        Icon {
            color: Theme.tie
            size: 32
            text: Icons.check
        }

        Label {
            bold: true
            color: Qt.lighter(Theme.tie, 1.3)
            text: "Collected"
        }
    }

    CoinBurst {
        id: burst

        anchors.centerIn: button
        reach: 120
    }
}
