import QtQuick
import Zendral

// A vertical list that scrolls by drag and wheel, and says so when it is loading or empty.
ListView {
    id: list

    property bool loading: false
    property string loadingText: "Loading..."
    property string emptyText: "Nothing here yet"
    property string emptyIcon: Icons.inbox
    // The list could not be had: it says so instead of calling itself empty, and a tap asks again.
    property bool failed: false
    property string failedText
    signal askedAgain()
    // The width for a delegate, which leaves room for the scroll bar.
    readonly property real rowWidth: width - 24

    function scrollBy(distance: real) {
        const end = originY + Math.max(0, contentHeight - height);
        contentY = Math.max(originY, Math.min(contentY + distance, end));
    }

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    spacing: Theme.gap
    // Rows just out of view exist too, so that assistive tools can reach them.
    displayMarginBeginning: 2400
    displayMarginEnd: 2400

    Notice {
        anchors.centerIn: parent
        width: list.width - 2 * Theme.margin
        icon: list.loading ? Icons.hourglass : list.emptyIcon
        text: list.loading ? list.loadingText : list.failed ? list.failedText : list.emptyText
        visible: list.count === 0
    }

    // With nothing shown, the whole list is the tap that asks again.
    Tap {
        objectName: "askagain"
        anchors.fill: parent
        label: list.failedText
        visible: list.failed && !list.loading && list.count === 0
        onClicked: list.askedAgain()
    }

    // Rows that were read before the failure stay, under a line that says they could not be refreshed.
    // A list makes its header as a Loader does, so this file binds no component, and the header finds its
    // list through the view that made it.
    header: Tap {
        id: notice

        readonly property var owner: ListView.view
        readonly property bool shown: owner.failed && !owner.loading && owner.count > 0

        objectName: "askagain"
        width: owner.rowWidth
        height: shown ? Theme.tapSize : 0
        label: owner.failedText
        visible: shown
        onClicked: owner.askedAgain()

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.alert
                size: Theme.bodyText
                text: Icons.refresh
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.alert
                text: notice.owner.failedText
            }
        }
    }

    Rectangle {
        anchors.right: parent.right
        y: list.visibleArea.yPosition * list.height
        height: list.visibleArea.heightRatio * list.height
        width: 8
        color: list.moving ? Theme.gold : Theme.goldLine
        radius: 4
        visible: list.contentHeight > list.height + 1
    }

    Item {
        anchors.fill: parent

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => list.scrollBy(-event.angleDelta.y)
        }
    }
}
