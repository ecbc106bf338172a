#pragma once

#include "core/feedback/Popup.h"

#include <QStringList>

/// Links to the store pages of the maker's other games.
class MoreGamesPop : public Popup {
    Q_OBJECT
    QML_VIEW_STATE
    OBSERVABLE(QStringList, keys)
    OBSERVABLE(QStringList, titles)

public:
    explicit MoreGamesPop(Component* parent);

    /// Takes a game's key or "ok", in any case.
    Q_INVOKABLE void OnAppIconClick(const QString& name);

private:
    /// The back key closes it, as its OK button does.
    bool onBack() override;
};
