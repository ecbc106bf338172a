#pragma once

#include "core/startup/ProgressScreen.h"

/// The splash of the first scene, which hands its progress to the home splash.
class SplashLoadingCoreScene : public ProgressScreen {
    Q_OBJECT
    QML_VIEW_STATE

public:
    using ProgressScreen::ProgressScreen;

    void CloseLoading() { startRoutine(lingerAndHide()); }

private:
    void onStart() override;
    void onCrept(float value) override;
};
