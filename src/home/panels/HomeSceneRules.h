#pragma once

#include "core/HomePanel.h"
#include "core/feedback/GeneralFX.h"

/// The panel that teaches the game. Its pages are the view's own.
class HomeSceneRules : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

public:
    using HomePanel::HomePanel;

    Q_INVOKABLE void OnUIButtonClick(const QString& name)
    {
        GeneralFX::instance->PlayClip("buttonclick");
        if (name == "back")
            hide();
    }
};
