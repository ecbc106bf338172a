pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// A table of two rows, which reads "for this, that".
RowCard {
    id: table

    property string caseHeading
    property string outcomeHeading
    property list<string> cases
    property list<string> outcomes
    readonly property real headingWidth: 320

    height: 136

    Column {
        x: 28

        Label { height: table.height / 2; color: Theme.muted; size: 26; text: table.caseHeading }
        Label { height: table.height / 2; color: Theme.muted; size: 26; text: table.outcomeHeading }
    }

    Rectangle {
        anchors.centerIn: parent
        height: Theme.hairline
        width: table.width
        color: Theme.line
    }

    Row {
        x: table.headingWidth

        Repeater {
            model: table.cases.length

            Column {
                id: column

                required property int index

                width: (table.width - table.headingWidth) / table.cases.length

                Label {
                    height: table.height / 2
                    width: column.width
                    horizontalAlignment: Text.AlignHCenter
                    text: table.cases[column.index]
                }

                Amount {
                    height: table.height / 2
                    width: column.width
                    horizontalAlignment: Text.AlignHCenter
                    size: Theme.bodyText
                    text: table.outcomes[column.index]
                }
            }
        }
    }
}
