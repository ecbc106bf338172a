pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The window on the bonus slot's reel, which shows the row on the pay line and its neighbours.
Rectangle {
    id: reel

    required property HomeSceneBouns slot
    readonly property real rowHeight: 124
    readonly property real onPayLine: slot.reelPosition + slot.paidRow
    // The drum rocks a little after it has stopped.
    property real rock

    clip: true
    color: Theme.ivory

    NumberAnimation on rock {
        from: -36
        to: 0
        duration: 600
        easing.type: Easing.OutElastic
        running: reel.slot.won
    }

    Rectangle {
        anchors.centerIn: parent
        height: reel.rowHeight
        width: reel.width
        border.color: Theme.deepGold
        border.width: 3
        color: "white"
        gradient: reel.slot.won ? Theme.goldFace : null
    }

    Repeater {
        model: 4

        Amount {
            required property int index
            readonly property int row: Math.floor(reel.onPayLine) - 1 + index
            readonly property real away: row - reel.onPayLine

            y: (reel.height - height) / 2 + away * reel.rowHeight + reel.rock
            height: reel.rowHeight
            width: reel.width
            color: reel.slot.won && away === 0 ? "#7D1019" : Theme.ink
            horizontalAlignment: Text.AlignHCenter
            scale: 1 - 0.22 * Math.abs(away)
            size: 84
            text: reel.slot.reelRows[row] ?? ""
            visible: away < 2
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#E60B1220" }
            GradientStop { position: 0.32; color: "#000B1220" }
            GradientStop { position: 0.68; color: "#000B1220" }
            GradientStop { position: 1; color: "#E60B1220" }
        }
    }
}
