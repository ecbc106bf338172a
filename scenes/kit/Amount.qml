import QtQuick
import Zendral

// A sum of chips. Given a width, it shrinks to fit rather than lose digits.
Label {
    size: Theme.largeText
    bold: true
    color: Theme.brightGold
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallText
}
