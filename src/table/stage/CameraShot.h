#pragma once

#include <QPointF>
#include <QSizeF>
#include <QVector3D>

enum class CameraViews { BetView, AnimationView, CardView, undefined };

/// Where the camera stands on a 16:9 screen. It always faces the dealer's side of the room.
struct CameraPose {
    QVector3D position;
    /// Degrees below the horizon.
    float pitch = 0;
    /// How far ahead the subject is, which must stay in the picture on a narrower screen.
    float distance = 0;
    /// 1 when the player's own wedge fills the picture, 0 when the whole table does.
    float closeness = 0;

    static CameraPose of(CameraViews view);
    static CameraPose between(const CameraPose& from, const CameraPose& to, float share);
};

/// The vertical field of view, in degrees, for a screen of that shape.
float fieldOfViewFor(QSizeF screen);

/// A pose fitted to a screen. It projects as the renderer does, but also while nothing is drawn.
class CameraShot {
public:
    CameraShot(const CameraPose& pose, QSizeF screen);

    const CameraPose& pose() const { return pose_; }
    QSizeF screen() const { return screen_; }
    QPointF project(QVector3D point) const;

private:
    CameraPose pose_;
    QSizeF screen_;
    QVector3D ahead_;
    QVector3D up_;
    float focalLength_;
};
