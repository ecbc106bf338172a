/*
 * Runs a toast's fades and its closing timer as routines that share alpha and drop.
 */
#include "core/feedback/Toast.h"

#include <cmath>

namespace {

/// Readable from the frame in which it is shown.
constexpr double kFirstAlpha = 0.4;
constexpr double kAlphaPerSecond = 4;
constexpr double kDropPerSecond = 100;

} // namespace

void Toast::startToast(const QString& text, double duration)
{
    message = text;
    alpha = kFirstAlpha;
    closeAfter(duration);
    startRoutine(showFor(duration));
}

void Toast::clicked()
{
    // Ends the timer and any running fade first, so that two fades never write alpha together.
    stopAllRoutines();
    startRoutine(fadeOut());
}

Routine Toast::showFor(double duration)
{
    startRoutine(fadeTo(1));
    // Fading out from full takes 1 / 4 = 0.25 s, so a 2 s toast starts it at 1.75 s.
    co_await seconds(duration - 1 / kAlphaPerSecond);
    co_await fadeOut();
}

Routine Toast::fadeTo(double target)
{
    const double firstAlpha = alpha;
    const double firstDrop = drop;
    // Speed is constant: from 0.4 to 1 takes 0.15 s and drops 15.
    const double time = std::abs(target - firstAlpha) / kAlphaPerSecond;
    return tween(time, [=, this](double progress) {
        alpha = std::lerp(firstAlpha, target, progress);
        drop = firstDrop + kDropPerSecond * time * progress;
    });
}

Routine Toast::fadeOut()
{
    co_await fadeTo(0);
    close();
}
