pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The maker's other games, each leading to its store page.
ModalCard {
    id: card

    required property MoreGamesPop popup
    readonly property list<color> tints: [Theme.banker, Theme.player, Theme.tie]
    readonly property list<string> icons: [Icons.diamond, Icons.wheel, Icons.chips]

    icon: Icons.games
    message: "Tap a game to open its store page."
    title: "More games"

    buttons: PillButton {
        objectName: "ok"
        width: 280
        primary: true
        text: "OK"
        onClicked: card.popup.OnAppIconClick("ok")
    }

    Grid {
        columns: 3
        spacing: 24

        Repeater {
            model: card.popup.keys.length

            Tap {
                id: game

                required property int index

                objectName: card.popup.keys[index]
                height: 250
                width: 272
                label: card.popup.titles[index]
                onClicked: card.popup.OnAppIconClick(objectName)

                RowCard {
                    anchors.fill: parent
                    highlighted: game.lit
                }

                Emblem {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 32
                    icon: card.icons[game.index % 3]
                    tint: card.tints[game.index % 3]
                }

                Label {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: 30 }
                    bold: true
                    horizontalAlignment: Text.AlignHCenter
                    text: game.label
                }
            }
        }
    }
}
