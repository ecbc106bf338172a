import QtQuick
import Zendral

// One toast. A tap dismisses it.
Item {
    id: pill

    required property Toast popup

    height: tap.height
    width: 940

    Tap {
        id: tap

        objectName: "toast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: pill.popup.drop
        height: Math.max(Theme.tapSize, message.height + 44)
        width: message.contentWidth + 72
        label: message.text
        opacity: pill.popup.alpha
        Accessible.role: Accessible.AlertMessage
        onClicked: pill.popup.clicked()

        Plate {
            anchors { fill: parent; topMargin: 13; bottomMargin: 13 }
            border.color: Theme.gold
            radius: 31
        }

        Label {
            id: message

            anchors.centerIn: parent
            width: pill.width - 72
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            size: 26
            text: pill.popup.message
            wrapMode: Text.Wrap
        }
    }
}
