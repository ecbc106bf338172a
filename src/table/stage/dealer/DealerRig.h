#pragma once

#include "table/stage/dealer/Gestures.h"

#include <QQuaternion>

/// A rigid part of the dealer in the room. Limbs point along their z axis.
struct Joint {
    QVector3D position;
    QQuaternion rotation;
};

struct ArmJoints {
    Joint upperArm;
    Joint forearm;
    Joint palm;
    Joint fingers;
};

struct DealerJoints {
    Joint torso;
    Joint head;
    ArmJoints left;
    ArmJoints right;
};

/// Bends the body so that the hands come as near to the pose as the arms' length allows.
DealerJoints solveDealer(const DealerPose& pose, float shoulderWidth);
