#pragma once

#include "table/rules/BetLine.h"

#include <QMatrix4x4>
#include <QRectF>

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

/// The points of the felt's plane over which something on the right of the screen is centred, in the
/// two views that a round uses.
struct ScreenAnchor {
    QPointF inFullView;
    QPointF inBetView;
};

/// A pose fitted to a screen. It projects as the renderer does, but also while nothing is drawn.
class CameraShot {
public:
    CameraShot(const CameraPose& pose, QSizeF screen);

    const CameraPose& pose() const { return pose_; }

    /// Takes (x, y, 0) of the table's layout to the screen.
    QMatrix4x4 feltProjection() const;

    /// Where the plate of one of the seats 2 to 5 stands clear of every spot.
    QRectF plateRect(SeatNumber seat) const;
    QPointF playerTotal() const;
    QPointF bankerTotal() const;

private:
    QPointF place(const ScreenAnchor& anchor, bool onLeft) const;

    CameraPose pose_;
    QSizeF screen_;
    float focalLength_;
};
