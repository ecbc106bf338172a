#pragma once

#include "engine/ViewState.h"

#include <QQuaternion>
#include <QVector3D>

/// Something in the card room that the game moves.
class Prop : public QObject {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(QVector3D, position)
    OBSERVABLE(QQuaternion, rotation)

public:
    using QObject::QObject;
};

/// Starts and stops gently as `share` goes from 0 to 1, and holds still outside.
constexpr float eased(double share)
{
    const auto t = float(std::clamp(share, 0.0, 1.0));
    return t * t * (3 - 2 * t);
}

template <class T>
constexpr T blend(const T& from, const T& to, float share)
{
    return from + (to - from) * share;
}
