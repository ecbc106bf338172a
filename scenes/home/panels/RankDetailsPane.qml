import QtQuick
import Zendral

// The portrait and the figures of the player who is selected on a leaderboard.
RowCard {
    id: pane

    required property RankDetails details

    component Centred: Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
    }

    component Figure: Item {
        property alias caption: caption.text
        property alias value: value.text

        height: 60
        width: parent.width

        Rectangle {
            height: 1
            width: parent.width
            color: Theme.line
        }

        Label {
            id: caption

            height: parent.height
            color: Theme.muted
            size: 24
        }

        Label {
            id: value

            anchors { fill: parent; leftMargin: caption.width + Theme.gap }
            bold: true
            horizontalAlignment: Text.AlignRight
        }
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 32 }
        spacing: 8

        PlayerPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 184
            avatar: pane.details.avatar
            socialId: pane.details.socialId

            Badge {
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: -8 }
                height: 48
                color: Theme.gold
                text: pane.details.otherplayerRank
                textColor: Theme.inkOnGold
            }
        }

        Centred { bold: true; size: Theme.largeText; text: pane.details.otherPlayerName }
        Centred { color: Theme.muted; size: 24; text: pane.details.otherPlayerLevel }
        Centred { bold: true; color: Theme.brightGold; size: Theme.headingText; text: pane.details.otherPlayerBalance }
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32; bottomMargin: 12 }

        Figure { caption: "Rounds played"; value: pane.details.otherRoundsPlayedNo }
        Figure { caption: "Total bets"; value: pane.details.otherBetAmount }
        Figure { caption: "Total wins"; value: pane.details.otherWinAmount }
        Figure { caption: "Win rate"; value: pane.details.otherWinRate }
        Figure { caption: "Rewards completed"; value: pane.details.otherRewardsCompleteNo }
    }
}
