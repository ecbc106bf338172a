pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// A row of exclusive choices. It only reports a tap: the owner sets `current`.
Plate {
    id: tabs

    property list<string> titles
    // The tabs' control names, where they are not tab0, tab1 and so on.
    property list<string> names
    property int current: 0

    signal chosen(int index)

    implicitHeight: Theme.tapSize
    implicitWidth: row.implicitWidth
    border.color: Theme.line
    color: Theme.ink
    gradient: null

    Row {
        id: row

        Repeater {
            model: tabs.titles.length

            Tap {
                id: tab

                required property int index
                readonly property bool selected: index === tabs.current

                objectName: index < tabs.names.length ? tabs.names[index] : "tab" + index
                height: tabs.height
                width: caption.implicitWidth + 80
                label: caption.text
                Accessible.role: Accessible.PageTab
                onClicked: tabs.chosen(index)

                Plate {
                    anchors.fill: parent
                    anchors.margins: 7
                    golden: true
                    visible: tab.selected
                }

                Label {
                    id: caption

                    anchors.centerIn: parent
                    bold: true
                    color: tab.selected ? Theme.inkOnGold : tab.lit ? Theme.ivory : Theme.muted
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 1.5
                    size: 24
                    text: tabs.titles[tab.index]
                }
            }
        }
    }
}
