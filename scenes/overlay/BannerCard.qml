import QtQuick
import Zendral

// A timed announcement: a new level, a new table, a finished reward task or a lost connection.
Rectangle {
    id: card

    required property Banner popup
    readonly property var look: ({
            [Banner.LevelUp]: { title: "Level up!", icon: Icons.up, tint: Theme.tie },
            [Banner.TableUnlock]: { title: "New table", icon: Icons.key, tint: Theme.player },
            [Banner.RewardComplete]: { title: "Task complete", icon: Icons.trophy, tint: Theme.felt },
            [Banner.NoInternet]: { title: "No internet", icon: Icons.offline, tint: Theme.banker }
        })[popup.kind]

    height: Math.max(120, words.height + 36)
    // Narrow enough to stay clear of the banker's third card.
    width: 490
    border.color: Theme.gold
    border.width: Theme.hairline
    gradient: Theme.darkFace
    radius: Theme.panelRadius
    Accessible.name: look.title + " " + popup.message
    Accessible.role: Accessible.AlertMessage

    NumberAnimation on scale { from: 0.8; to: 1; duration: Theme.easeMs; easing.type: Easing.OutBack }

    Emblem {
        id: emblem

        anchors.verticalCenter: parent.verticalCenter
        x: 18
        width: 80
        icon: card.look.icon
        tint: card.look.tint
    }

    Column {
        id: words

        anchors { left: emblem.right; right: dismiss.visible ? dismiss.left : parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }

        Title {
            width: words.width
            size: 32
            text: card.look.title
        }

        Label {
            width: words.width
            bold: card.popup.kind === Banner.LevelUp
            maximumLineCount: 3
            size: bold ? Theme.largeText : 24
            text: card.popup.message
            wrapMode: Text.Wrap
        }
    }

    RoundButton {
        id: dismiss

        objectName: "dismiss"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        icon: Icons.close
        label: "Dismiss"
        visible: card.popup.kind === Banner.TableUnlock
        onClicked: card.popup.onDismiss()
    }
}
