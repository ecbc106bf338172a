import QtQuick
import Zendral

// A one-line text field, which takes the keyboard as soon as it is shown.
Tap {
    id: entry

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias textSize: input.font.pixelSize
    property string placeholder

    signal accepted
    signal edited

    function takeKeyboard() {
        if (visible)
            input.forceActiveFocus();
    }

    function positionAt(x: real): int {
        return input.positionAt(x - input.x, input.height / 2);
    }

    objectName: "entry"
    implicitHeight: Theme.tapSize
    implicitWidth: 560
    cursorShape: Qt.IBeamCursor
    label: placeholder
    pressedScale: 1
    Accessible.role: Accessible.EditableText

    Component.onCompleted: takeKeyboard()
    onVisibleChanged: takeKeyboard()
    onPressed: mouse => {
        takeKeyboard();
        input.cursorPosition = positionAt(mouse.x);
    }
    onPositionChanged: mouse => {
        if (pressed)
            input.moveCursorSelection(positionAt(mouse.x));
    }
    onDoubleClicked: input.selectWord()

    // Behind the control, so that the whole field is one tap target.
    Rectangle {
        z: -1
        anchors.fill: parent
        border.color: input.activeFocus ? Theme.gold : Theme.line
        border.width: Theme.hairline
        color: Theme.ink
        radius: Theme.radius

        Label {
            anchors.fill: input
            color: Theme.faint
            size: input.font.pixelSize
            text: entry.placeholder
            visible: input.text === ""
        }

        TextInput {
            id: input

            anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
            clip: true
            color: Theme.ivory
            font.family: Theme.textFont
            font.pixelSize: Theme.bodyText
            selectedTextColor: Theme.inkOnGold
            selectionColor: Theme.gold
            verticalAlignment: TextInput.AlignVCenter
            onAccepted: entry.accepted()
            onTextEdited: entry.edited()
        }
    }
}
