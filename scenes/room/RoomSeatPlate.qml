import QtQuick
import Zendral

// The plate of a room's seat, shown while somebody sits there. A tap opens their profile.
Tap {
    id: tap

    required property RoomManager manager
    required property int number
    readonly property RoomSeat seat: manager.seat(number)

    objectName: "seat" + number
    height: plate.implicitHeight
    width: plate.implicitWidth
    label: "Profile of " + plate.name
    visible: seat.active
    onClicked: manager.profilePanel.PlayerBoxClick(number)

    SeatPlate {
        id: plate

        anchors.fill: parent
        lit: tap.lit
        seat: tap.seat
    }
}
