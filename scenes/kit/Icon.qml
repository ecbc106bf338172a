import QtQuick
import Zendral

// One glyph of Icons, centred in its box.
Text {
    property int size: Theme.largeText

    color: Theme.gold
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
