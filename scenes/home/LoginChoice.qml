import QtQuick
import Zendral

// The accounts that a player can sign in with.
ModalCard {
    id: choice

    // On the first run the way out is to play as a guest; later it is just to cancel.
    property bool offersGuest: false

    signal facebookChosen
    signal googleChosen
    signal declined

    cardWidth: 860
    icon: Icons.user
    message: "Sign in to keep your chips on any device and to play with your friends."
    title: offersGuest ? "Welcome" : "Sign in"

    PillButton {
        objectName: "facebook"
        width: 620
        icon: Icons.facebook
        primary: true
        text: "Continue with Facebook"
        onClicked: choice.facebookChosen()
    }

    PillButton {
        objectName: "google"
        width: 620
        icon: Icons.google
        primary: true
        text: "Continue with Google"
        onClicked: choice.googleChosen()
    }

    PillButton {
        objectName: choice.offersGuest ? "guest" : "back"
        width: 620
        text: choice.offersGuest ? "Play as a guest" : "Not now"
        onClicked: choice.declined()
    }
}
