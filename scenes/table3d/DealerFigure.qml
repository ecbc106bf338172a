pragma ComponentBehavior: Bound

import QtQuick3D
import Zendral

// The dealer's ten rigid parts.
Node {
    id: figure

    required property StageDealer dealer

    StageMaterial {
        id: clothes

        lit: true
        look: figure.dealer.look
        subject: StagePicture.Dealer
    }

    BodyPart { part: StageGeometry.Head; prop: figure.dealer.head }
    BodyPart { part: StageGeometry.Torso; prop: figure.dealer.torso }
    BodyPart { part: StageGeometry.UpperArm; prop: figure.dealer.left.upperArm }
    BodyPart { part: StageGeometry.UpperArm; prop: figure.dealer.right.upperArm }
    BodyPart { part: StageGeometry.Forearm; prop: figure.dealer.left.forearm }
    BodyPart { part: StageGeometry.Forearm; prop: figure.dealer.right.forearm }
    BodyPart { part: StageGeometry.Palm; prop: figure.dealer.left.palm; mirrored: true }
    BodyPart { part: StageGeometry.Palm; prop: figure.dealer.right.palm }
    BodyPart { part: StageGeometry.Fingers; prop: figure.dealer.left.fingers; mirrored: true }
    BodyPart { part: StageGeometry.Fingers; prop: figure.dealer.right.fingers }

    component BodyPart: StageModel {
        look: figure.dealer.look
        materials: [clothes]
    }
}
