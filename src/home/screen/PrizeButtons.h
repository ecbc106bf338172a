#pragma once

#include "engine/Component.h"

/// Which of the three free prizes the home screen offers. The bonus is tested in every frame, the other
/// two only when the header is refreshed.
class PrizeButtons : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(bool, bonusReady)
    OBSERVABLE(QString, bounstext)
    OBSERVABLE(bool, wheelReady)
    OBSERVABLE(bool, mysteryReady)

public:
    static constexpr double bounsHoursOffset = 2;

    using Component::Component;

    void UpdateBounsTime();
    void CheckSpinWheelTimeAndSet();
    void CheckAndSetMysteryGift();

    Q_INVOKABLE void SpinNotAvailabletoast();
    Q_INVOKABLE void MysteryNotAvailabletoast();

private:
    void onFrame(double /*deltaSeconds*/) override { UpdateBounsTime(); }
};
