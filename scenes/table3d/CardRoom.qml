pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Zendral

// The room, the table and all that moves on it, drawn straight into the window under the interface. It is
// drawn by three views in turn, over one depth buffer: the cloth, the rest of the room, and what moves.
// The breaks between them hand each part to the driver as soon as it is sent, so that a driver which draws
// on the processor fills in one part on its other cores while the next is still being sent. The views
// draw in the order in which they join the window, which is their order here as long as they are made
// together and stay put; the lights that the last one lays over the cloth need the cloth drawn first.
Item {
    id: room

    required property TablePresentation presentation
    readonly property int look: presentation.tableLook

    RoomView {
        Fixture { part: StageGeometry.OwnFelt; subject: StagePicture.OwnFelt }
        Fixture { part: StageGeometry.OtherFelt; subject: StagePicture.OtherFelt }
    }
    RenderBreak {}
    RoomView {
        Fixture { part: StageGeometry.Furniture; subject: StagePicture.Furniture; lit: true }
        Fixture { part: StageGeometry.Wall; subject: StagePicture.Wall; tiling: Texture.Repeat }
        Fixture { part: StageGeometry.Floor; subject: StagePicture.Carpet; tiling: Texture.Repeat }
    }
    RenderBreak {}
    RoomView {
        DealerFigure {
            dealer: room.presentation.dealer
        }

        StageMaterial {
            id: cardBack

            look: room.look
            subject: StagePicture.CardBack
        }
        Repeater3D {
            model: room.presentation.cards

            StageModel {
                id: card

                required property StageCard modelData

                part: StageGeometry.CardFace
                prop: modelData.body
                scale: Qt.vector3d(modelData.size, 1, modelData.size)
                visible: modelData.onTable
                materials: StageMaterial {
                    card: card.modelData.face
                    subject: StagePicture.CardFace
                }

                StageModel {
                    materials: [cardBack]
                    part: StageGeometry.CardBack
                }
            }
        }

        StageMaterial {
            id: clay

            subject: StagePicture.Chips
            vertexShader: "qrc:/shaders/chips.vert"
        }
        StageMaterial {
            id: coveredClay

            fragmentShader: "qrc:/shaders/coveredchips.frag"
            subject: StagePicture.Chips
            vertexShader: "qrc:/shaders/coveredchips.vert"
        }
        ChipLayer { part: StageGeometry.Chip }
        ChipLayer { part: StageGeometry.CoveredChips }

        Model {
            geometry: FeltLights {
                presentation: room.presentation
            }
            materials: StageMaterial {
                destinationBlend: CustomMaterial.OneMinusSrcAlpha
                lit: true
                sourceBlend: CustomMaterial.One
            }
        }
    }

    // Each view sees through a camera of its own, and all three cameras follow the table's.
    component RoomView: View3D {
        anchors.fill: parent
        renderMode: View3D.Underlay

        PerspectiveCamera {
            clipFar: 1200
            clipNear: 30
            eulerRotation.x: -room.presentation.camera.pitch
            fieldOfView: room.presentation.camera.fieldOfView
            position: room.presentation.camera.position
        }
    }
    component ChipLayer: StageModel {
        id: chips

        materials: [chips.part === StageGeometry.CoveredChips ? coveredClay : clay]
        instancing: ChipInstances {
            covered: chips.part === StageGeometry.CoveredChips
            felt: room.presentation.table.felt
        }
    }
    component Fixture: StageModel {
        property alias lit: surface.lit
        property alias subject: surface.subject
        property alias tiling: surface.tiling

        look: room.look
        materials: StageMaterial {
            id: surface

            look: room.look
        }
    }
}
