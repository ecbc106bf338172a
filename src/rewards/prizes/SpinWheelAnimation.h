#pragma once

#include "engine/Chips.h"
#include "engine/Component.h"
#include "rewards/prizes/LevelPrizeTable.h"

#include <QStringList>

struct WheelStep;

/// The daily wheel: one spin whenever it is due, which pays the segment that stops under the pointer.
class SpinWheelAnimation : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    /// By segment. Label k stands under the pointer at an angle of 30 k.
    OBSERVABLE(QStringList, SpinWheelText)
    /// In degrees, clockwise.
    OBSERVABLE(double, angle)
    /// Whether a spin may start.
    OBSERVABLE(bool, Allow)
    OBSERVABLE(bool, canCancel)
    /// Empty until the spin has paid.
    OBSERVABLE(QString, prizeText)
    /// From 0 to 1 while the wheel leaves the screen.
    OBSERVABLE(double, closing)

public:
    static inline QPointer<SpinWheelAnimation> instance;

    explicit SpinWheelAnimation(Component* parent);

    void Display();
    Q_INVOKABLE void OnSpinButtonClicked();
    Q_INVOKABLE void CancelSpinWheel();

private:
    static const LevelPrizeTable::WheelList& GetSpinWheelBounsArray();

    Routine Spin();
    Routine turn(WheelStep step);
    /// Pays and stores the segment's value, which is shown only by `announce`.
    Chips pay(int segment);
    void announce(Chips prize);
    Routine HideSpiningWheelPanel();

    LevelPrizeTable::WheelList values_{};
    int degrees_ = 0;
    RoutineHandle spin_;
};
