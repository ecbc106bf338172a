#include "app/FrameLoop.h"

#include "engine/Engine.h"

#include <QQuickWindow>

using namespace std::chrono_literals;

FrameLoop::FrameLoop(Engine& engine, QQuickWindow& window) : engine_(engine)
{
    // Longer than a frame at 60 Hz, so that a drawing window always comes first.
    idleTimer_.setInterval(20ms);
    idleTimer_.setTimerType(Qt::PreciseTimer);
    connect(&idleTimer_, &QTimer::timeout, this, &FrameLoop::runFrame);
    connect(&window, &QQuickWindow::frameSwapped, this, &FrameLoop::runFrame, Qt::QueuedConnection);

    connect(&window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            engine_.pause();
        else
            engine_.resume();
    });

    sinceLastFrame_.start();
    runFrame();
}

void FrameLoop::runFrame()
{
    const std::chrono::duration<double> elapsed = std::chrono::nanoseconds(sinceLastFrame_.nsecsElapsed());
    sinceLastFrame_.start();
    idleTimer_.start();
    engine_.runFrame(elapsed.count());
}
