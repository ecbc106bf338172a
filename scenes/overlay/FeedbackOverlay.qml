pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// Everything that GeneralFX shows above the scene.
Item {
    id: overlay

    required property GeneralFX fx

    anchors.fill: parent

    Column {
        anchors { right: parent.right; top: parent.top; rightMargin: 28; topMargin: 132 }
        spacing: 10

        Repeater {
            model: overlay.fx.banners

            BannerCard {}
        }
    }

    Repeater {
        model: overlay.fx.ratings

        RatingCard {}
    }

    Repeater {
        model: overlay.fx.moreGames

        MoreGamesCard {}
    }

    Repeater {
        id: dialogs

        model: overlay.fx.dialogs

        DialogCard {
            required property int index

            visible: index === dialogs.count - 1
        }
    }

    // Two at most, along the top edge, which keeps them off the bet spots, the rack and the cards.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -12
        spacing: -20

        Repeater {
            id: toasts

            model: overlay.fx.toasts

            ToastPill {
                required property int index

                visible: index >= toasts.count - 2
            }
        }
    }
}
