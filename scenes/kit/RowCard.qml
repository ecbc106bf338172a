import QtQuick
import Zendral

// The surface of a list row or of a box inside a panel.
Rectangle {
    property bool highlighted: false

    implicitHeight: 124
    border.color: highlighted ? Theme.gold : Theme.line
    border.width: highlighted ? Theme.hairline : 1
    color: highlighted ? Theme.raised : Theme.panel
    radius: Theme.radius
}
