pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The dealer's side of a 2D table: the tray, the shoe, the six cards and the hand that deals them.
Item {
    id: view

    required property HandPullDeal deal
    required property int deck
    readonly property DealerHand hand: deal.hand
    readonly property rect firstSlot: FlatLayout.cardRect(0)

    Picture {
        x: FlatLayout.tray.x
        y: FlatLayout.tray.y - 4
        height: 96
        width: FlatLayout.tray.width
        art: "dealing/tray"
    }
    Picture {
        x: FlatLayout.shoeMouth.x + 40 - width / 2
        y: FlatLayout.shoeMouth.y + 3 - height / 2
        height: 208
        width: 134
        art: "dealing/shoe" + view.deck
        rotation: 90
    }

    Repeater {
        model: view.deal.cards.CardsHolder

        FlatCardView {
            required property int index
            required property bool dealt
            required face
            required turn
            readonly property rect slot: FlatLayout.cardRect(index)

            x: slot.x
            y: slot.y
            // A falling card passes in front of the hand, so that its face is seen at once.
            z: turn >= 0.5 && turn < 1 ? 2 : 0
            height: slot.height
            width: slot.width
            deck: view.deck
            visible: dealt
        }
    }

    Item {
        x: view.hand.at.x
        y: view.hand.at.y
        z: 1

        // It leaves the shoe sideways, and grows to its full size on the way.
        FlatCardView {
            anchors.centerIn: parent
            height: view.firstSlot.height
            width: view.firstSlot.width
            deck: view.deck
            rotation: 90 * (1 - view.hand.progress)
            scale: 0.7 + 0.3 * view.hand.progress
            visible: view.hand.carriesCard
        }
        Picture {
            x: -width / 2
            y: 36 - height
            height: 624
            width: 160
            art: "dealing/hand"
            opacity: view.hand.shown ? 1 : 0
            // The arm swings from a shoulder behind the tray.
            rotation: -view.hand.at.x / 22
            transformOrigin: Item.Bottom

            Behavior on opacity {
                NumberAnimation { duration: Theme.easeMs }
            }
        }
    }
}
