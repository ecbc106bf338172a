pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The settings panel, with the choice of accounts over it.
WhileShown {
    id: view

    required property HomeSceneSettings panel

    shown: panel.active

    Item {
        PanelFrame {
            panelHeight: 880
            panelWidth: 1200
            subtitle: view.panel.versionNo
            title: "Settings"
            onClosed: view.panel.OnUIButtonClick("back")

            Column {
                id: rows

                y: Theme.gap
                width: parent.width
                spacing: Theme.gap

                SettingsRow {
                    width: rows.width
                    detail: "Effects and the dealer's voice"
                    icon: Icons.sound
                    title: "Sounds"

                    Toggle {
                        objectName: "sounds"
                        checked: view.panel.sound
                        label: "Sounds"
                        onClicked: view.panel.OnUIButtonClick(objectName)
                    }
                }

                SettingsRow {
                    width: rows.width
                    detail: "Plays on the home screen"
                    icon: Icons.music
                    title: "Music"

                    Toggle {
                        objectName: "music"
                        checked: view.panel.music
                        label: "Music"
                        onClicked: view.panel.OnUIButtonClick(objectName)
                    }
                }

                SettingsRow {
                    width: rows.width
                    detail: "Reminders of new tasks and of the evening game"
                    icon: Icons.bell
                    title: "Notifications"

                    Toggle {
                        objectName: "notifications"
                        checked: view.panel.notification
                        label: "Notifications"
                        onClicked: view.panel.OnUIButtonClick(objectName)
                    }
                }

                SettingsRow {
                    width: rows.width
                    detail: view.panel.profile.account
                    icon: Icons.user
                    title: "Account"

                    PillButton {
                        objectName: "loginpopup"
                        width: 220
                        primary: true
                        text: view.panel.fblogout
                        onClicked: view.panel.OnUIButtonClick(objectName)
                    }
                }
            }

            Row {
                id: links

                readonly property real buttonWidth: (rows.width - 2 * spacing) / 3

                anchors.bottom: parent.bottom
                spacing: 24

                PillButton {
                    objectName: "rules"
                    width: links.buttonWidth
                    icon: Icons.help
                    text: "Rules"
                    onClicked: view.panel.OnUIButtonClick(objectName)
                }

                PillButton {
                    objectName: "feedback"
                    width: links.buttonWidth
                    icon: Icons.chat
                    text: "Feedback"
                    onClicked: view.panel.OnUIButtonClick(objectName)
                }

                PillButton {
                    objectName: "update"
                    width: links.buttonWidth
                    icon: Icons.refresh
                    text: "Update"
                    onClicked: view.panel.oNUpdateBtnClick()
                }
            }
        }

        WhileShown {
            shown: view.panel.loginpopup

            LoginChoice {
                onFacebookChosen: view.panel.onFaceBookButtonClick()
                onGoogleChosen: view.panel.onGmailLogin()
                onDeclined: view.panel.closeLoginPopup()
            }
        }
    }
}
