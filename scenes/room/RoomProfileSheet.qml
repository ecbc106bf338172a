import QtQuick
import Zendral

// Who sits in the seat that was tapped: their picture and standing beside their statistics.
PanelFrame {
    id: sheet

    required property RoomProfilePanel panel

    component Figure: Item {
        id: figure

        property alias icon: glyph.text
        property alias caption: caption.text
        property alias value: value.text

        height: 72
        width: 744

        Icon {
            id: glyph

            height: figure.height
            width: 48
            size: Theme.bodyText
        }
        Label {
            id: caption

            x: 68
            height: figure.height
            color: Theme.muted
        }
        Amount {
            id: value

            x: 392
            height: figure.height
            width: figure.width - x
            color: Theme.ivory
            size: 30
        }
    }

    panelHeight: 810
    panelWidth: 1400
    title: "Player profile"
    onClosed: panel.OtherPlayerProfileHide()

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: 456
        spacing: 10

        PlayerPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            avatar: sheet.panel.Avtarindex
            socialId: sheet.panel.socialId
            source: sheet.panel.portrait
        }
        Label {
            width: parent.width
            bold: true
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            size: Theme.headingText
            text: sheet.panel.OtherPlayerName
        }
        Amount {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            text: sheet.panel.OtherPlayerBalance
        }
        Repeater {
            model: [sheet.panel.OtherPlayerlevel, sheet.panel.OtherPlayerrank]

            Label {
                required property string modelData

                width: 456
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                text: modelData
            }
        }
        Item {
            height: Theme.tapSize + 20
            width: parent.width
            visible: sheet.panel.RemovePlayer

            PillButton {
                objectName: "remove"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                icon: Icons.remove
                text: "Remove player"
                onClicked: sheet.panel.OnRemoveClick()
            }
        }
    }

    RowCard {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: Theme.gap }
        width: 808

        Column {
            anchors.centerIn: parent

            Figure { icon: Icons.trophy; caption: "Tournaments played"; value: sheet.panel.TournmentPlayedNo }
            Figure { icon: Icons.friends; caption: "Multiplayer games"; value: sheet.panel.MultiplayerPlayedNo }
            Figure { icon: Icons.repeat; caption: "Rounds played"; value: sheet.panel.RoundsPlayedNo }
            Figure { icon: Icons.chips; caption: "Total bets"; value: sheet.panel.TotalBets }
            Figure { icon: Icons.diamond; caption: "Total wins"; value: sheet.panel.TotalWins }
            Figure { icon: Icons.chart; caption: "Win rate"; value: sheet.panel.WinRate }
            Figure { icon: Icons.gift; caption: "Rewards completed"; value: sheet.panel.RewardsCompleted }
            Figure { icon: Icons.medal; caption: "Badges earned"; value: sheet.panel.BadgesEarned }
        }
    }
}
