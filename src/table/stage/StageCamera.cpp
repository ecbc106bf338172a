/*
 * Glides the camera from wherever it stands to a view's pose, frame by frame, and signals after
 * each step.
 */
#include "table/stage/StageCamera.h"

#include "engine/GameTime.h"

Routine StageCamera::SwitchCamersView(CameraViews view)
{
    if (view == currentView_ || view == CameraViews::undefined)
        co_return;
    currentView_ = view;
    const CameraPose target = CameraPose::of(view);
    co_await MoveCameraTo(target, 1);
}

Routine StageCamera::MoveCameraTo(CameraPose target, double speed)
{
    // Each move takes a new number. An older one sees the change after its next frame and ends
    // without touching the pose that the newer one now drives.
    const int move = ++lastMove_;
    const CameraPose start = pose_;
    for (double share = 0; share < 1;) {
        co_await nextFrame();
        if (move != lastMove_)
            co_return;
        share = std::min(share + GameTime::delta() * speed, 1.0);
        pose_ = CameraPose::between(start, target, float(share));
        emit moved();
    }
}

QVariantList StageCamera::plates() const
{
    QVariantList centres;
    for (SeatNumber seat = kLocalSeat + 1; seat <= kSeatCount; ++seat)
        centres.append(shot().plateRect(seat).center());
    return centres;
}
