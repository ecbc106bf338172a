#pragma once

#include "core/feedback/Popup.h"

#include <functional>

/// A question with a yes and a no button, or a message with a single OK button.
class ExitDialog : public Popup {
    Q_OBJECT
    QML_VIEW_STATE

public:
    enum Look { Plain, Empty, Facebook };
    Q_ENUM(Look)

    using Callback = std::function<void()>;

    OBSERVABLE(QString, message)
    OBSERVABLE(Look, look)
    OBSERVABLE(bool, hasNoButton)

public:
    using Popup::Popup;

    /// Without a no callback the dialog has only an OK button, which runs the yes callback.
    void SetCallbacks(Callback yes, Callback no);

    /// "yes" and "no" run their callback and close the dialog; any other name does nothing.
    Q_INVOKABLE void OnButtonClick(const QString& btn);

private:
    /// The back key answers no, or OK where that is the only button.
    bool onBack() override;

    Callback onYesClicked;
    Callback onNoClicked;
};
