#pragma once

#include "core/feedback/Popup.h"

/// A timed announcement at the edge of the screen, which leaves the game playable.
class Banner : public Popup {
    Q_OBJECT
    QML_VIEW_STATE

public:
    enum Kind { LevelUp, TableUnlock, RewardComplete, NoInternet };
    Q_ENUM(Kind)

    OBSERVABLE(Kind, kind)
    OBSERVABLE(QString, message)

public:
    using Popup::Popup;

    void announce(Kind what, const QString& text, double duration)
    {
        kind = what;
        message = text;
        closeAfter(duration);
    }

    Q_INVOKABLE void onDismiss() { close(); }
};
