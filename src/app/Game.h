#pragma once

#include "engine/Engine.h"

#include <QVariantMap>

/// The whole game without its window: the engine, the long-lived services and the scenes. It runs on
/// the current Platform, and begins in the boot scene.
class Game {
public:
    Game(DeviceClock& clock, quint64 seed);

    Engine& engine() { return engine_; }

    /// What Main.qml needs for the overlays.
    static QVariantMap viewProperties();

private:
    Engine engine_;
};
