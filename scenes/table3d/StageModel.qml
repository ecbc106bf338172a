import QtQuick3D
import Zendral

// A generated mesh, fixed in the room or carried by a prop that the game moves.
Model {
    property alias part: mesh.part
    property alias look: mesh.look
    property alias mirrored: mesh.mirrored
    property Prop prop: null

    position: prop ? prop.position : Qt.vector3d(0, 0, 0)
    rotation: prop ? prop.rotation : Qt.quaternion(1, 0, 0, 0)
    geometry: StageGeometry {
        id: mesh
    }
}
