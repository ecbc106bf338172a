/*
 * Runs one engine frame per swap or timeout, whichever comes first, and passes it the time since
 * the last.
 */
#include "app/FrameLoop.h"

#include "app/FrameRateTarget.h"
#include "engine/Engine.h"

#include <QQuickWindow>

using namespace std::chrono_literals;

namespace {
// Longer than a frame at 60 Hz, so that a drawing window always comes first.
constexpr auto kIdleInterval = 20ms;
} // namespace

FrameLoop::FrameLoop(Engine& engine, QQuickWindow& window) : engine_(engine)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameLoop::runFrame);
    connect(&window, &QQuickWindow::frameSwapped, this, &FrameLoop::followDisplay, Qt::QueuedConnection);

    connect(&window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            engine_.pause();
        else
            engine_.resume();
    });

    sinceLastFrame_.start();
    runFrame();
}

void FrameLoop::followDisplay()
{
    // With a target set, swaps are ignored and the timer alone sets the pace.
    if (FrameRateTarget::current() == 0)
        runFrame();
}

void FrameLoop::runFrame()
{
    const std::chrono::duration<double> elapsed = std::chrono::nanoseconds(sinceLastFrame_.nsecsElapsed());
    // Restarted before the engine runs, so that the frame's own work counts towards the next
    // elapsed time.
    sinceLastFrame_.start();
    const int target = FrameRateTarget::current();
    // Each frame puts the timeout off again. A target of 40 gives 25 ms.
    timer_.start(target > 0 ? 1000ms / target : kIdleInterval);
    engine_.runFrame(elapsed.count());
}
