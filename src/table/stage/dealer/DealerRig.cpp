/*
 * Turns a wanted pose into a position and rotation for each body part, working outwards from the
 * waist. The torso leans to suit both hands, the head and shoulders are carried along by the
 * turned torso, and each arm is then solved directly from its shoulder. Nothing is kept between
 * calls. A hand that is out of reach is pulled in along the line from the shoulder, so the arms
 * never stretch.
 */
#include "table/stage/dealer/DealerRig.h"

#include "table/stage/dealer/DealerLook.h"

#include <QtMath>

using namespace DealerBuild;

namespace {

constexpr QVector3D kWaist{0, -2, -21};
constexpr QVector3D kUp{0, 1, 0};

Joint torsoFor(const DealerPose& pose)
{
    const auto stretch = [](const DealerPose::Hand& hand) {
        return std::hypot(hand.knuckles.x() * 0.7F, hand.knuckles.z() - kWaist.z());
    };
    const float left = stretch(pose.left);
    const float right = stretch(pose.right);
    // Only the hand that is further out decides the bow. At rest both are at hypot(11.9, 24),
    // about 26.8, which is below 30, so the body stays upright.
    const float bow = std::clamp((std::max(left, right) - 30) * 0.55F, 0.F, 24.F);
    const float twist = std::clamp((left - right) * 0.35F, -16.F, 16.F);
    const float sway = std::clamp(-(pose.left.knuckles.x() + pose.right.knuckles.x()) * 0.13F, -9.F, 9.F);
    return {kWaist, QQuaternion::fromEulerAngles(bow, twist, sway)};
}

Joint headFor(const Joint& torso, QVector3D gaze)
{
    const QVector3D neck = torso.position + torso.rotation.rotatedVector({0, kNeckHeight, 0});
    const QVector3D sight = gaze - neck;
    // The head turns only part of the way, so that the face stays in view.
    const float yaw = qRadiansToDegrees(std::atan2(sight.x(), std::max(sight.z(), 25.F))) * 0.4F;
    const float nod = -qRadiansToDegrees(std::asin(sight.normalized().y())) * 0.22F;
    return {neck, QQuaternion::fromEulerAngles(nod - 9, yaw, -yaw * 0.15F)};
}

/// `side` is -1 for the arm on the players' left and 1 for the other.
ArmJoints armFor(const Joint& torso, float shoulderWidth, float side, const DealerPose::Hand& hand)
{
    const QVector3D shoulder =
        torso.position + torso.rotation.rotatedVector({side * shoulderWidth, kShoulderHeight, 0});
    const QVector3D level = ((hand.knuckles - shoulder) * QVector3D(1, 0, 1)).normalized();
    const QVector3D pointing = (level + QVector3D(-side * 0.25F, -0.3F, 0.5F)).normalized();

    const QVector3D toWrist = hand.knuckles - pointing * kPalm - shoulder;
    const QVector3D line = toWrist.normalized();
    // Stopping at 99% of the full length keeps a slight bend, so that the elbow always has a side
    // to lie on.
    const float reach = std::min(toWrist.length(), (kUpperArm + kForearm) * 0.99F);
    const QVector3D wrist = shoulder + line * reach;

    // The elbow lies on a circle around that line; it takes the point furthest outwards and back.
    const float along = (kUpperArm * kUpperArm - kForearm * kForearm + reach * reach) / (2 * reach);
    const QVector3D outwards(side * 0.42F, -0.4F, -0.8F);
    // Taking away the share that runs along the line leaves a direction at right angles to it, as
    // the circle needs.
    const QVector3D aside = (outwards - line * QVector3D::dotProduct(outwards, line)).normalized();
    const QVector3D elbow =
        shoulder + line * along + aside * std::sqrt(std::max(kUpperArm * kUpperArm - along * along, 0.F));

    const QQuaternion palm = QQuaternion::fromDirection(pointing, kUp);
    // A grip of 0 bends the fingers back by 6 degrees from the palm, and a grip of 1 curls them by
    // 49.
    return {{shoulder, QQuaternion::fromDirection(elbow - shoulder, -aside)},
            {elbow, QQuaternion::fromDirection(wrist - elbow, kUp)},
            {wrist, palm},
            {wrist + pointing * kPalm, palm * QQuaternion::fromAxisAndAngle(1, 0, 0, hand.grip * 55 - 6)}};
}

} // namespace

DealerJoints solveDealer(const DealerPose& pose, float shoulderWidth)
{
    const Joint torso = torsoFor(pose);
    return {torso, headFor(torso, pose.gaze), armFor(torso, shoulderWidth, -1, pose.left),
            armFor(torso, shoulderWidth, 1, pose.right)};
}
