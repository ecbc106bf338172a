import QtQuick
import Zendral

// A row of the gift panel: somebody's picture and name, and what the player can do about them.
RowCard {
    id: card

    required property int index
    required property string name
    required property string socialId
    property bool pictured: true
    default property alias actions: actionRow.data

    PlayerPicture {
        id: picture

        anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
        width: 92
        avatar: -2
        socialId: card.socialId
        visible: card.pictured
    }

    Label {
        anchors { left: picture.right; right: actionRow.left; margins: 24; verticalCenter: parent.verticalCenter }
        bold: true
        maximumLineCount: 1
        size: 32
        text: card.name
    }

    Row {
        id: actionRow

        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        spacing: 20
    }
}
