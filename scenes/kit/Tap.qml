import QtQuick

// The base of every control: it sinks in the frame it is pressed and fades while disabled.
MouseArea {
    id: tap

    // What a screen reader says.
    property string label: objectName
    property real pressedScale: 0.95
    readonly property bool lit: enabled && containsMouse

    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45
    scale: pressed ? pressedScale : 1

    Accessible.name: label
    Accessible.role: Accessible.Button
    Accessible.onPressAction: tap.clicked(null)
}
