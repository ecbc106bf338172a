#pragma once

#include "core/startup/ProgressScreen.h"

#include <QPointer>

/// The splash that covers the home scene until the server has answered.
class SplashLoadingHome : public ProgressScreen {
    Q_OBJECT
    QML_VIEW_STATE

public:
    static inline QPointer<SplashLoadingHome> instance;

    explicit SplashLoadingHome(Component* parent);

    void CloseLoading();

private:
    void onStart() override;
    Routine Stop();
};
