import QtQuick
import Zendral

// A heading in spaced gold capitals.
Label {
    size: Theme.titleText
    bold: true
    color: Theme.brightGold
    font.capitalization: Font.AllUppercase
    font.family: Theme.titleFont
    font.letterSpacing: size / 20
}
