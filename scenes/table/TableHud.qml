pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// Everything that lies over a table, at all four of them: the corner buttons, the results so far,
// the local player's plate and the rack.
Item {
    id: hud

    required property BettingTable table
    required property TableSeat seat
    property bool hasStore: true
    property bool hasView: true
    property bool hasProfile: false
    property bool hasDeal: false
    // Kept free in the bottom right corner of a table without a deal button.
    property real cornerWidth: 0
    // Where the deal button is hidden, its place in the row is kept.
    property bool dealShown: true

    signal exitTapped
    signal storeTapped
    signal viewTapped
    signal dealTapped
    signal profileTapped

    readonly property real edge: 28
    // With the tags above the plate.
    readonly property real shelfHeight: 178

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        border.color: Theme.banker
        border.width: 8
        color: "transparent"
        visible: hud.table.OtherPlayerRedBox
    }

    CachedLayer {
        area: Qt.rect(hud.edge - 2, hud.edge - 2, leftCorner.width + 4, leftCorner.height + 4)

        Row {
            id: leftCorner

            anchors.centerIn: parent
            spacing: Theme.gap

            RoundButton {
                objectName: "exit"
                icon: Icons.back
                label: "Leave the table"
                onClicked: hud.exitTapped()
            }
            RoundButton {
                objectName: "store"
                icon: Icons.store
                label: "Chip store"
                visible: hud.hasStore
                onClicked: hud.storeTapped()
            }
            HistoryStrip {
                history: hud.table.history
            }
        }
    }

    CachedLayer {
        area: Qt.rect(hud.width - hud.edge - rightCorner.width - 2, hud.edge - 2, rightCorner.width + 4, rightCorner.height + 4)

        Row {
            id: rightCorner

            anchors.centerIn: parent
            spacing: Theme.gap

            Readout {
                caption: "Limit"
                text: hud.table.TableLimit
            }
            RoundButton {
                objectName: "layout"
                icon: Icons.layout
                label: "Swap the chips and the buttons"
                onClicked: {
                    hud.table.ButtonClickSound();
                    hud.table.rack.SwitchUI();
                }
            }
            RoundButton {
                objectName: "view"
                icon: Icons.camera
                label: "Change the view"
                visible: hud.hasView
                onClicked: {
                    hud.table.ButtonClickSound();
                    hud.viewTapped();
                }

                ClosedShade {
                    visible: !hud.table.canPlaceBets
                }
            }
            RoundButton {
                objectName: "history"
                icon: Icons.history
                label: "History"
                onClicked: hud.table.history.Display()
            }
        }
    }

    CachedLayer {
        area: Qt.rect(0, hud.height - hud.shelfHeight, hud.width, hud.shelfHeight)

        Item {
            id: shelf

            // The two groups change places around the gap in front of the seat.
            readonly property bool chipsFirst: hud.table.rack.switchmode === 1
            readonly property real leftSlot: plate.width + 40
            readonly property real rightEnd: hud.hasDeal ? deal.x - Theme.gap : width - hud.cornerWidth - 2 * Theme.gap

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            anchors { leftMargin: hud.edge; rightMargin: hud.edge; bottomMargin: 16 }
            height: chips.height

            SeatPlate {
                id: plate

                anchors.verticalCenter: parent.verticalCenter
                seat: hud.seat
                visible: hud.seat.active
                width: 340

                Tap {
                    objectName: "seat1"
                    anchors.fill: parent
                    label: "Your profile"
                    visible: hud.hasProfile
                    onClicked: hud.profileTapped()
                }
            }
            RackChips {
                id: chips

                x: shelf.chipsFirst ? shelf.leftSlot : shelf.rightEnd - width
                table: hud.table
            }
            RackButtons {
                anchors.verticalCenter: parent.verticalCenter
                x: shelf.chipsFirst ? shelf.rightEnd - width : shelf.leftSlot
                table: hud.table
            }
            PillButton {
                id: deal

                objectName: "deal"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                height: 104
                width: 250
                primary: hud.table.canPlaceBets
                text: "Deal"
                textSize: Theme.largeText
                visible: hud.hasDeal && hud.dealShown
                onClicked: hud.dealTapped()

                ClosedShade {
                    visible: !hud.table.canPlaceBets
                }
            }
        }
    }

    WhileShown {
        shown: hud.table.history.active

        HistorySheet {
            history: hud.table.history
        }
    }
}
