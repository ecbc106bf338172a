#pragma once

#include "core/startup/ProgressScreen.h"

/// Covers a table scene until its first round.
class LoadingScreenGameScene : public ProgressScreen {
    Q_OBJECT
    QML_VIEW_STATE

public:
    using ProgressScreen::ProgressScreen;

    void CloseLoading();

private:
    void onShown() override;
    Routine Stop();
};
