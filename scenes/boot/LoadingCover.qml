pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The game's crest and name over a progress bar. It covers and blocks the scene while its screen is active.
WhileShown {
    id: cover

    required property ProgressScreen screen

    shown: screen.active

    Rectangle {
        color: Theme.ink

        Backdrop {}

        Blocker {}

        Column {
            anchors.centerIn: parent

            Crest {
                anchors.horizontalCenter: parent.horizontalCenter
            }

            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 150
                font.letterSpacing: 30
                leftPadding: font.letterSpacing
                size: 150
                text: "Zendral"
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                bottomPadding: 72
                color: Theme.gold
                font.letterSpacing: 22
                leftPadding: font.letterSpacing
                size: 34
                text: "BACCARAT"
            }

            ProgressBar {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 720
                value: cover.screen.Progressbar
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.muted
                text: cover.screen.ProgressPercent
                topPadding: 20
            }
        }
    }
}
