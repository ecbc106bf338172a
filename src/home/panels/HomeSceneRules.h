#pragma once

#include "core/HomePanel.h"
#include "core/feedback/ButtonClick.h"

/// The panel that teaches the game. Its pages are the view's own.
class HomeSceneRules : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

public:
    using HomePanel::HomePanel;

    Q_INVOKABLE void OnUIButtonClick(const QString& name)
    {
        playButtonClick();
        if (name == "back")
            hide();
    }
};
