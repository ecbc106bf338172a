import QtQuick

// Fills its parent with its one child, which exists only while `shown` holds.
// It is not a Loader, because in Qt 6.4 that cannot make a bound component.
Item {
    id: host

    required property bool shown
    default property Component content

    anchors.fill: parent
    data: Repeater {
        delegate: host.content
        model: host.shown ? 1 : 0
        onItemAdded: (index, item) => item.anchors.fill = host
    }
}
