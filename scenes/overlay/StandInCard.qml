pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The sheet that plays an outside service's part on the desktop.
WhileShown {
    id: cover

    required property StandInSheet sheet

    shown: sheet.active

    ModalCard {
        id: card

        icon: [Icons.facebook, Icons.google, Icons.play, Icons.store, Icons.star, Icons.share][cover.sheet.service]
        message: cover.sheet.message
        tint: Theme.player
        title: cover.sheet.title

        buttons: [
            PillButton {
                objectName: "fail"
                icon: Icons.warning
                text: "Fail"
                visible: notice.text !== ""
                onClicked: cover.sheet.fail()
            },
            PillButton {
                objectName: "decline"
                text: cover.sheet.declineLabel
                onClicked: cover.sheet.decline()
            },
            PillButton {
                objectName: "accept"
                enabled: !entry.visible || entry.text.trim() !== ""
                primary: true
                text: cover.sheet.acceptLabel
                onClicked: cover.sheet.accept(entry.text)
            }
        ]

        TextEntry {
            id: entry

            width: card.bodyWidth
            maximumLength: 40
            placeholder: "Your name"
            visible: cover.sheet.asksName
            onAccepted: cover.sheet.accept(text)
        }

        Rectangle {
            height: 64
            width: card.bodyWidth
            border.color: Theme.goldLine
            color: Qt.alpha(Theme.gold, 0.14)
            radius: 12
            visible: notice.text !== ""

            Label {
                id: notice

                anchors.centerIn: parent
                bold: true
                color: Theme.brightGold
                size: 26
                text: cover.sheet.notice
            }
        }
    }
}
