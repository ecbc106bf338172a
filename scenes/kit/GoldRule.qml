import QtQuick
import Zendral

// A thin gold line that fades out to the right.
Rectangle {
    implicitHeight: Theme.hairline
    implicitWidth: 110
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.gold }
        GradientStop { position: 1; color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0) }
    }
}
