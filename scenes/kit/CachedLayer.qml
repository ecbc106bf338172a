import QtQuick
import Zendral

// Keeps a picture of its children, redrawn only when they change. Over a table that is drawn every
// frame, their many small triangles would cost more than the table. Place it at the stage's origin.
Item {
    id: cache

    // Whatever reaches outside this part of the stage is cut off.
    required property rect area
    default property alias content: inside.data

    // The picture is kept in the window's own units and on whole pixels, so it is as sharp as without.
    x: Math.round(area.x * Viewport.scale) / Viewport.scale
    y: Math.round(area.y * Viewport.scale) / Viewport.scale
    height: Math.ceil(area.height * Viewport.scale)
    width: Math.ceil(area.width * Viewport.scale)
    layer.enabled: true
    scale: 1 / Viewport.scale
    transformOrigin: Item.TopLeft

    Item {
        id: inside

        height: cache.area.height
        width: cache.area.width
        scale: Viewport.scale
        transformOrigin: Item.TopLeft
    }
}
