/*
 * Plays a queue of timed poses: every frame blends from the pose where the current step began
 * towards the one at the front of the queue, and the rig then places all the parts. An empty queue
 * leaves the dealer as last struck.
 */
#include "table/stage/dealer/StageDealer.h"

#include "table/stage/dealer/DealerLook.h"
#include "table/stage/dealer/DealerRig.h"

namespace {

void place(Prop& prop, const Joint& joint)
{
    prop.position = joint.position;
    prop.rotation = joint.rotation;
}

void place(DealerArm& arm, const ArmJoints& joints)
{
    place(arm.upperArm, joints.upperArm);
    place(arm.forearm, joints.forearm);
    place(arm.palm, joints.palm);
    place(arm.fingers, joints.fingers);
}

} // namespace

void StageDealer::dress(int dealerLook)
{
    look = dealerLook;
    strike(pose_);
}

void StageDealer::play(const Gesture& gesture)
{
    steps_ = gesture;
    stepTime_ = 0;
    // Starting from the pose last struck avoids a jump when a gesture is cut short.
    stepStart_ = pose_;
}

void StageDealer::relax()
{
    steps_.append({0.55, DealerPose::atRest()});
}

void StageDealer::onFrame(double dt)
{
    if (steps_.isEmpty())
        return;
    stepTime_ += dt;
    // One long frame may finish several steps, and the time left over counts towards the next.
    while (stepTime_ >= steps_.front().seconds) {
        stepTime_ -= steps_.front().seconds;
        stepStart_ = steps_.takeFirst().pose;
        if (steps_.isEmpty()) {
            stepTime_ = 0;
            return strike(stepStart_);
        }
    }
    strike(DealerPose::between(stepStart_, steps_.front().pose, eased(stepTime_ / steps_.front().seconds)));
}

void StageDealer::strike(const DealerPose& pose)
{
    pose_ = pose;
    const DealerJoints joints = solveDealer(pose, DealerLook::of(look).shoulderWidth());
    place(torso, joints.torso);
    place(head, joints.head);
    place(left, joints.left);
    place(right, joints.right);
}
