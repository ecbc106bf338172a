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

        x: 8
        y: 14
        height: 226
        width: 246
        art: "store/product" + product.index
    }

    Column {
        anchors { left: heap.right; right: parent.right; rightMargin: Theme.gap; verticalCenter: heap.verticalCenter }

        Label {
            color: Theme.muted
            size: 24
            text: product.title
        }

        Amount {
            width: parent.width
            size: Theme.titleText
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
