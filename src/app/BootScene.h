#pragma once

#include "core/startup/HomeSceneHandler.h"
#include "core/startup/SplashLoadingCoreScene.h"

/// The first scene: a splash over the start-up.
class BootScene : public Component {
    Q_OBJECT
    QML_VIEW_STATE
    CHILD(SplashLoadingCoreScene, splash)

public:
    using Component::Component;

private:
    HomeSceneHandler startUp_{this};
};
