import QtQuick
import Zendral

// A small card with an emblem on its top edge, over a dimmed and blocked screen.
Item {
    id: modal

    property string icon
    property color tint: Theme.felt
    property string title
    property string message
    property real cardWidth: 1000
    readonly property real bodyWidth: body.width
    property alias buttons: buttonRow.data
    default property alias content: extras.data

    anchors.fill: parent
    Accessible.name: title !== "" ? title : message
    Accessible.role: Accessible.Dialog

    Rectangle {
        anchors.fill: parent
        color: Theme.dim

        Blocker {}
    }

    Rectangle {
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        height: body.height + 152
        width: modal.cardWidth
        border.color: Theme.gold
        border.width: Theme.hairline
        gradient: Theme.panelFace
        radius: Theme.panelRadius

        NumberAnimation on scale { from: 0.94; to: 1; duration: Theme.easeMs; easing.type: Easing.OutCubic }

        Emblem {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            icon: modal.icon
            tint: modal.tint
        }

        Column {
            id: body

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 56; topMargin: 100 }
            spacing: 32

            Title {
                width: body.width
                horizontalAlignment: Text.AlignHCenter
                text: modal.title
                visible: text !== ""
            }

            Label {
                width: body.width
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.15
                maximumLineCount: 8
                size: modal.title === "" ? Theme.largeText : Theme.bodyText
                text: modal.message
                wrapMode: Text.Wrap
            }

            Column {
                id: extras

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
            }

            Row {
                id: buttonRow

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                topPadding: 8
            }
        }
    }
}
