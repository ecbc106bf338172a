import QtQuick
import Zendral

// A patch of felt for example cards to lie on.
Rectangle {
    border.color: Theme.goldLine
    border.width: Theme.hairline
    radius: Theme.radius
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.felt, 1.2) }
        GradientStop { position: 1; color: Qt.darker(Theme.felt, 1.4) }
    }
}
