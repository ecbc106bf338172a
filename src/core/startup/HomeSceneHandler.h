#pragma once

#include "engine/Component.h"

/// The first scene's start-up: it creates the boot manager and then lets the waiting services start.
class HomeSceneHandler : public Component {
public:
    using Component::Component;

private:
    void onStart() override { startRoutine(EnableController()); }
    Routine EnableController();
};
