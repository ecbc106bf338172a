import QtQuick
import Zendral

// The four ways to play.
Item {
    id: entries

    required property HomeSceneUIHandler home
    readonly property real cardHeight: Math.min(height - 72, 700)
    readonly property real cardWidth: Math.min((width - 240) / 4, 480)

    Row {
        anchors.centerIn: parent
        spacing: 36

        HomeEntry {
            objectName: "singleplayer"
            height: entries.cardHeight
            width: entries.cardWidth
            art: "home/singleplayer"
            caption: "Six tables, any time"
            tint: "#14795A"
            title: "Single player"
            onClicked: entries.home.OnUIButtonClick(objectName)
        }

        HomeEntry {
            objectName: "multiplayer"
            height: entries.cardHeight
            width: entries.cardWidth
            art: "home/multiplayer"
            caption: closed ? "Needs a connection" : "Rooms of five seats"
            closed: !entries.home.online
            tint: "#2762B4"
            title: "Multiplayer"
            onClicked: entries.home.OnUIButtonClick(objectName)
        }

        HomeEntry {
            objectName: "tournment"
            height: entries.cardHeight
            width: entries.cardWidth
            art: "home/tournament"
            caption: closed ? "Needs a connection" : "Climb the weekly board"
            closed: !entries.home.online
            tint: "#A02A30"
            title: "Tournament"
            onClicked: entries.home.OnUIButtonClick(objectName)
        }

        HomeEntry {
            objectName: "privateroom"
            height: entries.cardHeight
            width: entries.cardWidth
            art: "home/privateroom"
            caption: closed ? "Needs a connection" : "Play with friends by code"
            closed: !entries.home.online
            tint: "#64389C"
            title: "Private room"
            onClicked: entries.home.OnUIButtonClick(objectName)
        }
    }
}
