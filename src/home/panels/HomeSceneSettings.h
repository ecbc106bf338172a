#pragma once

#include "core/HomePanel.h"

/// The profile's three switches, signing in and out, and the ways to the rules and the feedback chat.
class HomeSceneSettings : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(bool, sound)
    OBSERVABLE(bool, music)
    OBSERVABLE(bool, notification)
    /// The caption of the login button.
    OBSERVABLE(QString, fblogout)
    OBSERVABLE(QString, versionNo)
    /// Whether the choice of accounts is open.
    OBSERVABLE(bool, loginpopup)

public:
    HomeSceneSettings(Component* parent, HomePanel& rules, HomePanel& feedback);

    void Display() override;

    /// Shows the profile's switches and login state, and refreshes the home header.
    void UpdateSettingsUI();

    Q_INVOKABLE void OnUIButtonClick(const QString& name);
    Q_INVOKABLE void onFaceBookButtonClick();
    Q_INVOKABLE void onGmailLogin();
    Q_INVOKABLE void closeLoginPopup() { loginpopup = false; }
    Q_INVOKABLE void oNUpdateBtnClick();

private:
    void onHidden() override { closeLoginPopup(); }
    void logInOrOut();

    HomePanel& rules_;
    HomePanel& feedback_;
};
