#pragma once

#include "engine/Component.h"

/// A screen with a bar and a percentage, which covers a wait.
class ProgressScreen : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    /// From 0 to 1.
    OBSERVABLE(double, Progressbar)
    OBSERVABLE(QString, ProgressPercent)

public:
    using Component::Component;

protected:
    /// A bar stops here, and only what it waits for completes it.
    static constexpr double kCreepLimit = 0.9;
    static constexpr float kCreepStep = 0.01F;

    static int percentOf(float value) { return static_cast<int>(value * 100); }

    void display(float value, int percent, const QString& prefix = {});

    /// Creeps on from where an earlier bar stopped. It measures nothing.
    Routine ShowLoadAnimation(float value, int percent);
    virtual void onCrept(float /*value*/) {}

    /// Shows a full bar for a moment.
    Routine complete();

    /// Hides the screen after two seconds.
    Routine lingerAndHide();

private:
    bool completed_ = false;
};
