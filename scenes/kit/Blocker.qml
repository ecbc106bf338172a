import QtQuick

// Keeps taps, hovering and the wheel from whatever lies behind it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
