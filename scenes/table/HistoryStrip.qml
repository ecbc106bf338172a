pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The latest results, newest first: the player's side above the banker's.
Plate {
    id: strip

    required property HistoryPanel history
    readonly property real dot: 32
    readonly property real step: dot + 5

    implicitHeight: Theme.tapSize
    implicitWidth: rounds.x + history.stripLength * step + 14
    radius: Theme.radius

    Column {
        x: 16
        y: rounds.y
        spacing: 5

        Label {
            height: strip.dot
            bold: true
            color: Qt.lighter(Theme.player, 1.3)
            size: Theme.smallText
            text: "P " + strip.history.latestPlayerTotal
        }
        Label {
            height: strip.dot
            bold: true
            color: Qt.lighter(Theme.banker, 1.3)
            size: Theme.smallText
            text: "B " + strip.history.latestBankerTotal
        }
    }
    Grid {
        x: rounds.x
        y: rounds.y
        rows: 2
        spacing: 5

        Repeater {
            model: 2 * strip.history.stripLength

            Rectangle {
                height: strip.dot
                width: strip.dot
                color: "#14FFFFFF"
                radius: strip.dot / 2
            }
        }
    }
    Row {
        id: rounds

        x: 66
        y: 10
        spacing: 5

        Repeater {
            model: strip.history.strip

            Column {
                id: round

                required property string playerCircle
                required property string bankerCircle
                required property bool playerPair
                required property bool bankerPair

                spacing: 5

                HistoryMark {
                    circle: round.playerCircle
                    pair: round.playerPair
                    side: Theme.player
                    text: circle === "tie" ? "=" : ""
                    width: strip.dot
                }
                HistoryMark {
                    circle: round.bankerCircle
                    pair: round.bankerPair
                    side: Theme.banker
                    text: circle === "tie" ? "=" : ""
                    width: strip.dot
                }
            }
        }
    }
}
