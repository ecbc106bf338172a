pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The daily wheel, with its pointer on the right, where the labels read level.
WhileShown {
    id: view

    required property SpinWheelAnimation panel

    shown: panel.active

    PrizeStage {
        closable: view.panel.canCancel
        opacity: 1 - view.panel.closing
        won: view.panel.prizeText !== ""
        Accessible.name: "Daily spin"
        onClosed: view.panel.CancelSpinWheel()

        Title {
            anchors { verticalCenter: wheel.verticalCenter; right: wheel.left; rightMargin: 72 }
            horizontalAlignment: Text.AlignRight
            lineHeight: 0.85
            opacity: view.panel.prizeText === "" ? 1 : 0
            size: 92
            text: "Daily\nspin"

            Behavior on opacity { NumberAnimation { duration: Theme.easeMs } }
        }

        Item {
            id: wheel

            anchors.centerIn: parent
            height: 920
            width: 920
            scale: 1 - 0.3 * view.panel.closing

            WheelFace {
                anchors.centerIn: parent
                labels: view.panel.SpinWheelText
                rotation: view.panel.angle + 90
            }

            Picture {
                anchors.fill: parent
                art: "prizes/wheel-rim"
            }

            Picture {
                // A peg passes between every two segments and pushes the pointer aside.
                readonly property real push: Math.max(0, 1 - Math.abs(view.panel.angle % 30 - 15) / 9)

                anchors { centerIn: parent; horizontalCenterOffset: 418 }
                height: 130
                width: 90
                art: "prizes/wheel-pointer"
                rotation: 90 - 26 * push
            }

            Tap {
                objectName: "spin"
                anchors.centerIn: parent
                height: 230
                width: 230
                enabled: view.panel.Allow
                opacity: 1
                onClicked: view.panel.OnSpinButtonClicked()

                Picture {
                    anchors.fill: parent
                    art: "prizes/coin"
                }

                Plate {
                    anchors.fill: parent
                    border.width: 6
                    golden: true
                    visible: view.panel.Allow

                    Title {
                        anchors.centerIn: parent
                        color: Theme.inkOnGold
                        size: 66
                        text: "Spin"
                    }
                }
            }
        }

        PrizeRibbon {
            anchors { verticalCenter: wheel.verticalCenter; left: wheel.right; leftMargin: 24 }
            size: 68
            text: view.panel.prizeText
        }
    }
}
