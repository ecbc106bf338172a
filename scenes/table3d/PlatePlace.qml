import QtQuick
import Zendral

// The place of another seat's plate, which stands at the bottom of it with room for its tags above.
CachedLayer {
    required property StageCamera camera
    // 2 to 5.
    required property int number
    readonly property point centre: camera.plates[number - 2]

    area: Qt.rect(centre.x - 180, centre.y - 96, 360, 156)
}
