import QtQuick
import Zendral

// One player's place on a leaderboard. Its required properties are the roles of a RankElement.
RowCard {
    id: row

    required property int rank
    required property string playerrank
    required property string playername
    required property string playerlevel
    required property string playerbalance
    required property int avatar
    required property string socialId
    required property bool isLocalPlayer
    property bool hasMedal: false
    readonly property color ownColor: "yellow"

    height: 100
    color: highlighted ? Theme.raised : rank % 2 === 1 ? Theme.panel : Qt.darker(Theme.panel, 1.18)

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        height: 80
        width: 80
        art: row.hasMedal ? "medals/" + ["gold", "silver", "bronze"][row.rank - 1] : ""
    }

    Amount {
        x: row.hasMedal ? 92 : 16
        height: row.height
        width: portrait.x - x - 12
        color: row.isLocalPlayer ? row.ownColor : Theme.muted
        horizontalAlignment: Text.AlignHCenter
        size: row.hasMedal ? Theme.bodyText : Theme.largeText
        text: row.playerrank
    }

    PlayerPicture {
        id: portrait

        anchors.verticalCenter: parent.verticalCenter
        x: 164
        width: 76
        avatar: row.avatar
        socialId: row.socialId
    }

    Column {
        anchors { left: portrait.right; right: amount.left; margins: 24; verticalCenter: parent.verticalCenter }

        Label {
            width: parent.width
            bold: true
            color: row.isLocalPlayer ? row.ownColor : Theme.ivory
            maximumLineCount: 1
            text: row.playername
        }

        Label {
            width: parent.width
            color: row.isLocalPlayer ? row.ownColor : Theme.muted
            maximumLineCount: 1
            size: Theme.smallText
            text: row.playerlevel
        }
    }

    Amount {
        id: amount

        anchors { right: parent.right; rightMargin: 28 }
        height: row.height
        width: 280
        color: row.isLocalPlayer ? row.ownColor : Theme.brightGold
        horizontalAlignment: Text.AlignRight
        text: row.playerbalance
    }
}
