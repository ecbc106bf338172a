#pragma once

#include "engine/Component.h"
#include "engine/Viewport.h"
#include "table/stage/CameraShot.h"

/// The camera of a 3D table and its timed moves between the views.
class StageCamera : public Component {
    Q_OBJECT
    QML_VIEW_STATE
    Q_PROPERTY(QSizeF screen MEMBER screen_ NOTIFY moved FINAL)
    Q_PROPERTY(QVector3D position READ position NOTIFY moved FINAL)
    Q_PROPERTY(float pitch READ pitch NOTIFY moved FINAL)
    Q_PROPERTY(float fieldOfView READ fieldOfView NOTIFY moved FINAL)
    Q_PROPERTY(QMatrix4x4 feltProjection READ feltProjection NOTIFY moved FINAL)
    /// The centres on the screen of the plates of seats 2 to 5, and of the player's and the banker's total.
    Q_PROPERTY(QVariantList plates READ plates NOTIFY moved FINAL)
    Q_PROPERTY(QPointF playerTotal READ playerTotal NOTIFY moved FINAL)
    Q_PROPERTY(QPointF bankerTotal READ bankerTotal NOTIFY moved FINAL)

public:
    using Component::Component;

    /// The view that the camera is in, or is moving to.
    CameraViews currentView() const { return currentView_; }

    /// Ends when the camera has arrived, or when a newer switch has taken over.
    Routine SwitchCamersView(CameraViews view);

    CameraShot shot() const { return {pose_, screen_}; }
    QVector3D position() const { return shot().pose().position; }
    float pitch() const { return pose_.pitch; }
    float fieldOfView() const { return fieldOfViewFor(screen_); }
    QMatrix4x4 feltProjection() const { return shot().feltProjection(); }
    QVariantList plates() const;
    QPointF playerTotal() const { return shot().playerTotal(); }
    QPointF bankerTotal() const { return shot().bankerTotal(); }

signals:
    void moved();

private:
    Routine MoveCameraTo(CameraPose target, double speed);

    CameraViews currentView_ = CameraViews::undefined;
    CameraPose pose_ = CameraPose::of(CameraViews::undefined);
    QSizeF screen_ = Viewport::kDesignSize;
    int lastMove_ = 0;
};
