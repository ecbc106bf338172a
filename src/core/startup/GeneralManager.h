#pragma once

#include "engine/Component.h"

#include <QPointer>

/// The boot manager: it loads the profile, leads to the home scene, and says how long the game ran when
/// it quits.
class GeneralManager : public Component {
public:
    static inline QPointer<GeneralManager> instance;

    explicit GeneralManager(Component* parent);

private:
    void onStart() override { startRoutine(InitializeGame()); }
    void onQuit() override;

    Routine InitializeGame();
    Routine LoadSceneWithDely(double delay);
};
