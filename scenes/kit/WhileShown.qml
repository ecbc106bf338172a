import QtQuick

// Fills its parent with its one child, which exists only while `shown` holds.
Loader {
    required property bool shown
    default property Component content

    anchors.fill: parent
    active: shown
    sourceComponent: content
}
