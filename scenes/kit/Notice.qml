import QtQuick
import Zendral

// An icon over a line of text, standing in for content that is missing or on its way.
Column {
    id: notice

    property string icon: Icons.inbox
    property string text

    spacing: 24
    width: 720

    Icon {
        width: notice.width
        color: Theme.goldLine
        size: 84
        text: notice.icon
    }

    Label {
        width: notice.width
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        text: notice.text
        wrapMode: Text.Wrap
    }
}
