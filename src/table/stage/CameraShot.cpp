/*
 * Works out where points of the felt, and the labels around it, land on a screen, by arithmetic
 * alone. A view picks a pose, the shot moves it back to suit the screen's shape, and the
 * projection turns layout coordinates into pixels. Plates and totals don't follow the current
 * projection: they blend between their places in two fixed views.
 */
#include "table/stage/CameraShot.h"

#include "engine/Viewport.h"
#include "table/stage/Prop.h"
#include "table/stage/layout/TableLayout.h"

#include <QtMath>

namespace {

constexpr QSizeF kPlateSize{300, 96};
constexpr double kScreenMargin = 12;

constexpr ScreenAnchor kNearSeatPlate{{106, 124}, {78, 132}};
constexpr ScreenAnchor kFarSeatPlate{{208, -52}, {27, 55}};
constexpr ScreenAnchor kTotal{{92, -78}, {28.2, 33.6}};

QVector3D aheadAt(float pitch)
{
    return {0, -std::sin(qDegreesToRadians(pitch)), -std::cos(qDegreesToRadians(pitch))};
}

CameraPose lookingAt(QVector3D subject, float pitch, float distance, float closeness)
{
    // Steps back from the subject along the line of sight. The bet view, with pitch 62 and
    // distance 118 from (0, 0, 99), stands at about (0, 104, 154).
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
    case CameraViews::BetView: return lookingAt({0, 0, 99}, 62, 118, 1);
    case CameraViews::CardView: return lookingAt({0, 8, 28}, 42, 105, 0);
    case CameraViews::AnimationView:
    case CameraViews::undefined: break;
    }
    return lookingAt({0, 0, 49}, 31, 198, 0);
}

CameraPose CameraPose::between(const CameraPose& from, const CameraPose& to, float share)
{
    return {blend(from.position, to.position, share), blend(from.pitch, to.pitch, share),
            blend(from.distance, to.distance, share), blend(from.closeness, to.closeness, share)};
}

float fieldOfViewFor(QSizeF screen)
{
    // Longer side over shorter, so turning the screen changes nothing: 1280 by 800 gives 58
    // degrees, 1024 by 768 gives 63 and 1920 by 1080 gives 56.
    const auto ratio =
        float(std::max(screen.width(), screen.height()) / std::min(screen.width(), screen.height()));
    if (ratio >= 1.6F && ratio < 1.7F)
        return 58;
    return ratio >= 1.33F && ratio < 1.6F ? 63 : 56;
}

CameraShot::CameraShot(const CameraPose& pose, QSizeF screen)
    : pose_(pose), screen_(screen), focalLength_(focalLengthFor(screen))
{
    // A taller screen magnifies, so the camera steps back until the subject is as wide as designed.
    const float magnification = focalLength_ / focalLengthFor(Viewport::kDesignSize);
    // At a magnification of 1.5 a subject designed to be 198 away ends up 297 away. pose_.distance
    // keeps the designed value.
    pose_.position -= aheadAt(pose.pitch) * pose.distance * (magnification - 1);
}

QMatrix4x4 CameraShot::feltProjection() const
{
    // How far a point of the felt lies from the camera along an axis, as a row of the matrix.
    const auto along = [this](QVector3D axis) {
        // A layout point (x, y) is the room's (x, 0, y), hence axis.z() in the second column.
        return QVector4D(axis.x(), axis.z(), 0, -QVector3D::dotProduct(pose_.position, axis));
    };
    const QVector4D depth = along(aheadAt(pose_.pitch));
    QMatrix4x4 projection;
    // map() divides by row 3, the depth, so the depth term becomes the middle of the screen and
    // the focal term the offset from it. Row 1 subtracts because y runs downwards on the screen.
    projection.setRow(0, depth * float(screen_.width() / 2) + along({1, 0, 0}) * focalLength_);
    projection.setRow(1,
                      depth * float(screen_.height() / 2) - along(aheadAt(pose_.pitch - 90)) * focalLength_);
    projection.setRow(3, depth);
    return projection;
}

QRectF CameraShot::plateRect(SeatNumber seat) const
{
    const double angle = kStageLayout.wedge(seat).midAngle();
    const QPointF centre = place(std::abs(angle) < 45 ? kNearSeatPlate : kFarSeatPlate, angle < 0);
    // Needs a screen at least 324 wide, or the bounds would cross. On a width of 1280 the left
    // edge stays between 12 and 968.
    const double left = std::clamp(centre.x() - kPlateSize.width() / 2, kScreenMargin,
                                   screen_.width() - kScreenMargin - kPlateSize.width());
    return {{left, centre.y() - kPlateSize.height() / 2}, kPlateSize};
}

QPointF CameraShot::playerTotal() const
{
    return place(kTotal, true);
}

QPointF CameraShot::bankerTotal() const
{
    return place(kTotal, false);
}

QPointF CameraShot::place(const ScreenAnchor& anchor, bool onLeft) const
{
    const auto seen = [&](CameraViews view, QPointF point) {
        point.rx() *= onLeft ? -1 : 1;
        return CameraShot(CameraPose::of(view), screen_).feltProjection().map(point);
    };
    return blend(seen(CameraViews::AnimationView, anchor.inFullView),
                 seen(CameraViews::BetView, anchor.inBetView), pose_.closeness);
}
