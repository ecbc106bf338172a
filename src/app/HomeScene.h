#pragma once

#include "core/startup/HomeSceneController.h"
#include "core/startup/SplashLoadingHome.h"
#include "home/HomeSceneUIHandler.h"

/// Where the player lands after the start-up and after every table.
class HomeScene : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(HomeSceneUIHandler, home)
    CHILD(SplashLoadingHome, splash)

public:
    using Component::Component;

private:
    HomeSceneController connectionKeeper_{this};
};
