#pragma once

#include "engine/Component.h"

#include <QPointer>

/// Allows one interstitial advert every five minutes of game time.
class DelayAdShowHandler : public Component {
public:
    static inline QPointer<DelayAdShowHandler> Instance;

    explicit DelayAdShowHandler(Component* parent);

    void DestroyCoreSceneObject() { destroy(); }

private:
    void onFrame(double dt) override;

    double timer = 0;
};
