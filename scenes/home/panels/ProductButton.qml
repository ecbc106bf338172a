import QtQuick
import Zendral

// One product of the store. The whole card buys it.
Tap {
    id: product

    required property int index
    required property string title
    required property string amount
    required property string price

    objectName: "product" + index
    label: amount + " chips for " + price
    pressedScale: 0.98

    RowCard {
        anchors.fill: parent
        gradient: Theme.darkFace
        highlighted: product.lit
    }

    Picture {
        id: heap

        x: 16
        y: 20
        height: 214
        width: 224
        art: "store/product" + product.index
    }

    Column {
        anchors { left: heap.right; right: parent.right; verticalCenter: heap.verticalCenter }
        anchors { leftMargin: 12; rightMargin: 24 }

        Label {
            color: Theme.muted
            size: 24
            text: product.title
        }

        Amount {
            width: parent.width
            size: 54
            text: product.amount
        }

        Label {
            color: Theme.gold
            font.letterSpacing: 4
            size: Theme.smallText
            text: "CHIPS"
        }
    }

    Plate {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        height: 76
        golden: true
        lit: product.lit

        Label {
            anchors.centerIn: parent
            bold: true
            color: Theme.inkOnGold
            size: 32
            text: product.price
        }
    }
}
