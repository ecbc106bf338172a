import QtQuick
import Zendral

// Running text. Always plain, because names and messages come from strangers.
Text {
    property int size: Theme.bodyText
    property bool bold: false

    color: Theme.ivory
    elide: Text.ElideRight
    font.family: Theme.textFont
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Normal
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
