#pragma once

#include "engine/Component.h"
#include "table/stage/Prop.h"
#include "table/stage/dealer/Gestures.h"

/// The four moving parts of one of the dealer's arms.
class DealerArm : public QObject {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(Prop, upperArm)
    CHILD(Prop, forearm)
    CHILD(Prop, palm)
    CHILD(Prop, fingers)

public:
    using QObject::QObject;
};

/// The jointed dealer, who plays one gesture at a time and is perfectly still in between.
class StageDealer : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(Prop, torso)
    CHILD(Prop, head)
    CHILD(DealerArm, left)
    CHILD(DealerArm, right)
    /// See DealerLook.
    OBSERVABLE(int, look)

public:
    using Component::Component;

    void dress(int dealerLook);
    /// Takes over from wherever the hands are, and holds the gesture's last pose.
    void play(const Gesture& gesture);
    /// Returns to rest once the gesture under way is finished.
    void relax();

private:
    void onFrame(double dt) override;
    void strike(const DealerPose& pose);

    Gesture steps_;
    double stepTime_ = 0;
    DealerPose stepStart_ = DealerPose::atRest();
    DealerPose pose_ = DealerPose::atRest();
};
