pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The feedback chat: the entry, and under it the conversation with its newest message first.
WhileShown {
    id: view

    required property HomeSceneFeedback panel

    shown: panel.active

    PanelFrame {
        subtitle: "Write to the team; answers appear here"
        title: "Feedback"
        onClosed: view.panel.OnUIButtonClick("back")

        TextEntry {
            id: entry

            anchors { left: parent.left; right: counter.left; top: parent.top; topMargin: Theme.gap }
            maximumLength: 200
            placeholder: "Write your feedback here"
            text: view.panel.feedbackText
            onAccepted: view.panel.OnUIButtonClick("feedback")
            onEdited: view.panel.edit(text)
        }

        Label {
            id: counter

            anchors { right: send.left; verticalCenter: entry.verticalCenter }
            width: 150
            color: entry.text.length > view.panel.longestMessage ? Theme.alert : Theme.muted
            horizontalAlignment: Text.AlignHCenter
            size: 24
            text: entry.text.length + " / " + view.panel.longestMessage
        }

        PillButton {
            id: send

            objectName: "feedback"
            anchors { right: parent.right; top: entry.top }
            icon: Icons.send
            primary: true
            text: "Send"
            onClicked: view.panel.OnUIButtonClick(objectName)
        }

        ScrollList {
            id: chat

            anchors { left: parent.left; right: parent.right; top: entry.bottom; bottom: parent.bottom; topMargin: 28 }
            emptyIcon: Icons.chat
            emptyText: "No messages yet. Tell us what you think."
            failed: view.panel.failed
            failedText: view.panel.failedText
            loading: view.panel.loading
            model: view.panel.messages
            onAskedAgain: view.panel.askAgain()

            delegate: ChatBubble {
                width: chat.rowWidth
            }
        }
    }
}
