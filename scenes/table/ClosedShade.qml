import QtQuick

// Dims a round-ended button while bets are closed, without letting the felt show through it.
Rectangle {
    anchors.fill: parent
    color: "#990B1220"
    radius: height / 2
}
