import QtQuick
import Zendral

// A player's round picture in a gold ring. A plain figure stands in for one that is missing or on its way.
Rectangle {
    id: portrait

    // 0 to 4 is a built-in avatar; -2 is the picture of `socialId`, or else the one at `address`.
    property int avatar: -1
    property string socialId
    property string address
    // A picture of the game's own, such as a bot's; it takes the place of all the above.
    property url source
    readonly property bool downloads: avatar === -2

    height: width
    width: Theme.tapSize
    color: Theme.gold
    radius: width / 2

    RemotePicture {
        id: remote

        address: portrait.downloads ? portrait.address : ""
        socialId: portrait.downloads ? portrait.socialId : ""
    }

    Image {
        readonly property int side: Math.max(1, Math.ceil(width * Viewport.pixelRatio))
        readonly property string builtIn: portrait.avatar >= 0 && portrait.avatar <= 4 ? "avatar" + portrait.avatar : "guest"

        anchors { fill: parent; margins: Math.max(Theme.hairline, portrait.width / 36) }
        source: String(portrait.source) || remote.source || "qrc:/art/avatars/" + builtIn + ".svg"
        sourceSize { width: side; height: side }
    }
}
