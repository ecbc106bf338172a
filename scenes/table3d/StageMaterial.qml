import QtQuick3D
import Zendral

// The one material of the card room: a picture that is shaded, or tinted and lit, at the vertices.
CustomMaterial {
    property bool lit: false
    property alias subject: painting.subject
    property alias look: painting.look
    property alias card: painting.card
    property alias tiling: texture.tilingModeHorizontal

    property TextureInput picture: TextureInput {
        texture: Texture {
            id: texture

            tilingModeHorizontal: Texture.ClampToEdge
            tilingModeVertical: tilingModeHorizontal
            sourceItem: StagePicture {
                id: painting

                // In steps, so that dragging the window's edge does not repaint the room all the way.
                density: Math.ceil(Viewport.pixelRatio * 6 - 0.01) / 6
            }
        }
    }

    fragmentShader: lit ? "qrc:/shaders/lit.frag" : "qrc:/shaders/painted.frag"
    shadingMode: CustomMaterial.Unshaded
    vertexShader: lit ? "qrc:/shaders/lit.vert" : "qrc:/shaders/painted.vert"
}
