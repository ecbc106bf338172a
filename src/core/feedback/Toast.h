#pragma once

#include "core/feedback/Popup.h"

/// A line of text that drifts in, stays a moment and drifts out.
class Toast : public Popup {
    Q_OBJECT
    QML_VIEW_STATE
    OBSERVABLE(QString, message)
    OBSERVABLE(double, alpha)
    OBSERVABLE(double, drop)

public:
    using Popup::Popup;

    /// The fades are part of the duration.
    void startToast(const QString& text, double duration);

    /// Fades out at once.
    Q_INVOKABLE void clicked();

private:
    Routine showFor(double duration);
    Routine fadeTo(double target);
    Routine fadeOut();
};
