import QtQuick
import Zendral

// A picture, a name and a balance.
Plate {
    id: plate

    property string name
    property string balance
    property alias picture: picture

    implicitHeight: 96
    implicitWidth: 300

    PlayerPicture {
        id: picture

        x: 10
        y: 10
        height: plate.height - 20
        width: height
    }
    Column {
        anchors { left: picture.right; right: parent.right; leftMargin: 20; rightMargin: 24 }
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
        spacing: -2

        Label {
            width: parent.width
            color: Theme.muted
            maximumLineCount: 1
            size: 24
            text: plate.name
        }
        Amount {
            width: parent.width
            size: 32
            text: plate.balance
        }
    }
}
