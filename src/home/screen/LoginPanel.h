#pragma once

#include "core/HomePanel.h"

/// The first-run choice between signing in and playing as a guest.
class LoginPanel : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

public:
    using HomePanel::HomePanel;

    /// Whether the home screen should open with it.
    static bool isDue();

    /// Also keeps it from coming back.
    void Hide() override;

    Q_INVOKABLE void onFaceBookButtonClick();
    Q_INVOKABLE void OnGmailLogin();
    Q_INVOKABLE void GuestLogin() { Hide(); }
};
