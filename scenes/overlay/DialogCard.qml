import QtQuick
import Zendral

// A yes-or-no question, or a message with an OK button.
ModalCard {
    id: card

    required property ExitDialog popup
    readonly property bool social: popup.look === ExitDialog.Facebook

    cardWidth: 1120
    icon: social ? Icons.facebook : popup.hasNoButton ? Icons.help : Icons.info
    message: popup.message
    tint: social ? Theme.player : popup.look === ExitDialog.Empty ? Theme.raised : Theme.felt

    buttons: [
        PillButton {
            objectName: "no"
            width: 280
            text: "No"
            visible: card.popup.hasNoButton
            onClicked: card.popup.OnButtonClick("no")
        },
        PillButton {
            objectName: card.popup.hasNoButton ? "yes" : "ok"
            width: 280
            primary: true
            text: card.popup.hasNoButton ? "Yes" : "OK"
            onClicked: card.popup.OnButtonClick("yes")
        }
    ]
}
