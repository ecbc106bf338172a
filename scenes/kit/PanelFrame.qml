import QtQuick
import Zendral

// The frame of every panel: a title, a close button and a body, over a dimmed and blocked screen.
// It eases in when it is made, so put it in a WhileShown.
Item {
    id: frame

    property string title
    property string subtitle
    // Shown beside the close button when not empty.
    property string balance
    property real panelWidth: 1480
    property real panelHeight: 940
    property bool closable: true
    // A row between the title and the body.
    property alias tabs: tabRow.data
    default property alias content: body.data

    signal closed

    anchors.fill: parent
    Accessible.name: title
    Accessible.role: Accessible.Dialog

    Rectangle {
        anchors.fill: parent
        color: Theme.dim

        Blocker {}
    }

    Rectangle {
        id: sheet

        anchors.centerIn: parent
        height: frame.panelHeight
        width: frame.panelWidth
        border.color: Theme.gold
        border.width: Theme.hairline
        gradient: Theme.panelFace
        radius: Theme.panelRadius

        NumberAnimation on opacity { from: 0.3; to: 1; duration: Theme.easeMs }
        NumberAnimation on scale { from: 0.96; to: 1; duration: Theme.easeMs; easing.type: Easing.OutCubic }

        Item {
            id: head

            anchors { left: parent.left; right: parent.right; leftMargin: 48; rightMargin: 24 }
            height: 128

            Title {
                id: heading

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, corner.x - Theme.gap)
                text: frame.title
            }

            Label {
                anchors { left: heading.right; right: corner.left; margins: 32; baseline: heading.baseline }
                color: Theme.muted
                text: frame.subtitle
            }

            Row {
                id: corner

                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 32

                Amount {
                    height: Theme.tapSize
                    text: frame.balance
                }

                RoundButton {
                    objectName: "back"
                    icon: Icons.close
                    label: "Close"
                    visible: frame.closable
                    onClicked: frame.closed()
                }
            }
        }

        Rectangle {
            id: rule

            anchors { top: head.bottom; left: body.left; right: body.right }
            height: Theme.hairline
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.gold }
                GradientStop { position: 1; color: Theme.panel }
            }
        }

        Row {
            id: tabRow

            anchors { top: rule.bottom; topMargin: 24; left: body.left }
            spacing: 24
        }

        Item {
            id: body

            anchors { fill: parent; margins: 48; bottomMargin: Theme.margin }
            anchors.topMargin: tabRow.y + tabRow.height + (tabRow.height > 0 ? 24 : 8)
        }
    }
}
