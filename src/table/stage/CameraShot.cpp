#include "table/stage/CameraShot.h"

#include "engine/Viewport.h"
#include "table/stage/Prop.h"

#include <QtMath>

namespace {

QVector3D aheadAt(float pitch)
{
    return {0, -std::sin(qDegreesToRadians(pitch)), -std::cos(qDegreesToRadians(pitch))};
}

CameraPose lookingAt(QVector3D subject, float pitch, float distance, float closeness)
{
    return {subject - aheadAt(pitch) * distance, pitch, distance, closeness};
}

float focalLengthFor(QSizeF screen)
{
    return float(screen.height()) / 2 / std::tan(qDegreesToRadians(fieldOfViewFor(screen) / 2));
}

} // namespace

CameraPose CameraPose::of(CameraViews view)
{
    switch (view) {
    case CameraViews::BetView: return lookingAt({0, 0, 103}, 64, 101, 1);
    case CameraViews::CardView: return lookingAt({0, 8, 28}, 42, 105, 0);
    case CameraViews::AnimationView:
    case CameraViews::undefined: break;
    }
    return lookingAt({0, 0, 36}, 38, 192, 0);
}

CameraPose CameraPose::between(const CameraPose& from, const CameraPose& to, float share)
{
    return {blend(from.position, to.position, share), blend(from.pitch, to.pitch, share),
            blend(from.distance, to.distance, share), blend(from.closeness, to.closeness, share)};
}

float fieldOfViewFor(QSizeF screen)
{
    const auto ratio =
        float(std::max(screen.width(), screen.height()) / std::min(screen.width(), screen.height()));
    if (ratio >= 1.6F && ratio < 1.7F)
        return 58;
    return ratio >= 1.33F && ratio < 1.6F ? 63 : 56;
}

CameraShot::CameraShot(const CameraPose& pose, QSizeF screen)
    : pose_(pose), screen_(screen), ahead_(aheadAt(pose.pitch)), up_(aheadAt(pose.pitch - 90)),
      focalLength_(focalLengthFor(screen))
{
    // A taller screen magnifies, so the camera steps back until the subject is as wide as designed.
    const float magnification = focalLength_ / focalLengthFor(Viewport::kDesignSize);
    pose_.position -= ahead_ * pose.distance * (magnification - 1);
}

QPointF CameraShot::project(QVector3D point) const
{
    const QVector3D offset = point - pose_.position;
    const float scale = focalLength_ / std::max(QVector3D::dotProduct(offset, ahead_), 1.F);
    return {screen_.width() / 2 + offset.x() * scale,
            screen_.height() / 2 - QVector3D::dotProduct(offset, up_) * scale};
}
