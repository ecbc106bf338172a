import QtQuick
import Zendral

// Vector art, drawn at the screen's density. Give it a width and a height.
Image {
    // The path under assets/art, without ".svg".
    property string art

    fillMode: Image.PreserveAspectFit
    source: art !== "" && width > 0 && height > 0 ? "qrc:/art/" + art + ".svg" : ""
    // The engine converts this size to whole pixels, which the linter does not know.
    // qmllint disable type
    sourceSize: Qt.size(Math.ceil(width * Viewport.pixelRatio), Math.ceil(height * Viewport.pixelRatio))
}
