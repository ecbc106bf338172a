#pragma once

#include "core/profile/TAV_GameVar.h"

#include <QList>

#include <functional>

/// What a home button does, written as a list of steps.
namespace ButtonSteps {

/// Returns whether the next step may follow, so any of the `Gates` is a step.
using Step = std::function<bool()>;
using Steps = QList<Step>;

inline Step run(const std::function<void()>& action)
{
    return [action] {
        action();
        return true;
    };
}

inline Step track(const QString& event)
{
    return run([event] { TAV_GameVar::LogEventToFirebase(event); });
}

Step display(auto& panel)
{
    return run([&panel] { panel.Display(); });
}

inline void follow(const Steps& steps)
{
    for (const Step& step : steps) {
        if (!step())
            return;
    }
}

} // namespace ButtonSteps
