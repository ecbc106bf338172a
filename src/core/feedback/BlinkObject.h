#pragma once

#include "engine/Component.h"

/// Makes something blink: a view binds its visibility to `shown`.
class BlinkObject : public Component {
    Q_OBJECT
    QML_VIEW_STATE
    OBSERVABLE(bool, shown, true)

public:
    using Component::Component;

    /// Stops the blinking where it stands.
    void cancleinvoke() { stopAllRoutines(); }

    double blinkrate = 1;
    double repeatrate = 0.5;

private:
    void onStart() override { startRoutine(blink()); }

    Routine blink()
    {
        for (double wait = blinkrate;; wait = repeatrate) {
            co_await seconds(wait);
            shown = !shown;
        }
    }
};
