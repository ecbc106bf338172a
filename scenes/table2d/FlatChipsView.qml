pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The chips of a 2D table: piles with their stakes, chips in the air, and the amounts that were won.
Item {
    id: view

    required property FlatChips chips

    component LooseChip: Item {
        id: chip

        property int tier

        Rectangle {
            x: face.x + 1
            y: face.y + 3
            height: face.height
            width: face.width
            color: "#80000000"
            radius: width / 2
        }
        Picture {
            id: face

            anchors.centerIn: parent
            height: 46
            width: 46
            art: "chips/chip" + chip.tier
        }
    }

    Repeater {
        model: view.chips.piles

        Item {
            id: pile

            required property point at
            required property var tiers
            required property string lineText
            required property bool isLocal

            x: at.x
            y: at.y

            Repeater {
                model: pile.tiers

                LooseChip {
                    required property int index
                    required property int modelData

                    y: -2.5 * index
                    tier: modelData
                }
            }
            // The local player's stakes are labelled by the spots' controls.
            StakeTag {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                muted: true
                text: pile.isLocal ? "" : pile.lineText
            }
        }
    }

    Repeater {
        model: view.chips.flights

        LooseChip {
            required property point at
            required property real progress
            required tier

            x: at.x
            y: at.y
            scale: 1 + 0.35 * Math.sin(progress * Math.PI)
        }
    }

    Repeater {
        model: view.chips.pops

        Plate {
            id: pop

            required property point at
            required property string amount
            property real rise

            x: at.x - width / 2
            y: at.y - height / 2 - 52 * rise
            height: 48
            width: won.implicitWidth + 32
            golden: true
            opacity: rise

            NumberAnimation on rise { from: 0; to: 1; duration: 2 * Theme.easeMs; easing.type: Easing.OutBack }

            Amount {
                id: won

                anchors.centerIn: parent
                color: Theme.inkOnGold
                size: 30
                text: pop.amount
            }
        }
    }
}
