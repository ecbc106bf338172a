import QtQuick
import Zendral

// The prizes and the smaller panels, along the bottom edge.
Rectangle {
    id: dock

    required property HomeSceneUIHandler home
    readonly property PrizeButtons prizes: home.prizes
    readonly property Item mysteryButton: mystery

    height: 204
    color: Theme.glass

    Rectangle {
        height: Theme.hairline
        width: dock.width
        color: Theme.goldLine
    }

    Row {
        anchors.centerIn: parent

        DockButton {
            objectName: "dailytask"
            art: "prizes/icon-tasks"
            badge: dock.home.DailyTaskPanel.badgeText
            text: "Daily tasks"
            onClicked: dock.home.OnUIButtonClick(objectName)
        }

        DockButton {
            objectName: "bouns"
            art: "prizes/icon-slot"
            badge: waiting ? "" : "!"
            label: "Bonus"
            text: waiting ? dock.prizes.bounstext : "Bonus"
            waiting: !dock.prizes.bonusReady
            onClicked: dock.home.OnUIButtonClick(objectName)
        }

        DockButton {
            objectName: waiting ? "spinwheelLater" : "spinwheel"
            art: "prizes/icon-wheel"
            badge: waiting ? "" : "!"
            text: "Spin wheel"
            waiting: !dock.prizes.wheelReady
            onClicked: waiting ? dock.prizes.SpinNotAvailabletoast() : dock.home.OnUIButtonClick(objectName)
        }

        DockButton {
            id: mystery

            objectName: waiting ? "mystrygiftLater" : "mystrygift"
            art: "prizes/icon-mystery"
            badge: waiting ? "" : "!"
            text: "Mystery gift"
            waiting: !dock.prizes.mysteryReady
            onClicked: waiting ? dock.prizes.MysteryNotAvailabletoast() : dock.home.OnUIButtonClick(objectName)
        }

        DockButton {
            objectName: "gift"
            art: "prizes/icon-gift"
            badge: dock.home.profile.waitingGifts > 0 ? dock.home.profile.waitingGifts : ""
            text: "Gifts"
            onClicked: dock.home.OnUIButtonClick(objectName)
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            height: 120
            width: Theme.hairline
            color: Theme.line
        }

        DockButton {
            objectName: "rank"
            icon: Icons.trophy
            text: "Leaderboards"
            onClicked: dock.home.OnUIButtonClick(objectName)
        }

        DockButton {
            objectName: "stats"
            icon: Icons.chart
            text: "Statistics"
            onClicked: dock.home.OnUIButtonClick(objectName)
        }

        DockButton {
            objectName: "invite"
            icon: Icons.invite
            text: "Invite"
            onClicked: dock.home.OnUIButtonClick(objectName)
        }

        DockButton {
            objectName: "moregames"
            icon: Icons.games
            text: "More games"
            onClicked: dock.home.OnUIButtonClick(objectName)
        }
    }
}
