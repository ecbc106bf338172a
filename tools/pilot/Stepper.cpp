/*
 * Runs the engine, then the event queue, then the animation clock, once per frame on the caller's
 * thread. Animations read their time from a counter here and not from the real clock, so a slow
 * machine sees the same frames. Update requests of the window are swallowed, which leaves `draw`
 * as the way to get a picture.
 */
#include "pilot/Stepper.h"

#include "engine/Engine.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QThread>

Stepper::Stepper(Engine& engine, QQuickWindow& window) : engine_(engine)
{
    install();
    window.installEventFilter(this);
}

void Stepper::handleEvents()
{
    QCoreApplication::processEvents();
    // `processEvents` leaves out deferred deletions when no event loop is running, so objects
    // given to `deleteLater` would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Stepper::draw(QQuickWindow& window)
{
    window.update();
    // Past the event filter, which holds back the window's own requests.
    QEvent request(QEvent::UpdateRequest);
    // Filters run when the application dispatches an event, not on a direct call. The cast is
    // needed because `event` is public in QObject but protected in the window.
    static_cast<QObject&>(window).event(&request);
}

void Stepper::step()
{
    engine_.runFrame(1.0 / kFramesPerSecond);
    handleEvents();
    if (isRunning()) {
        // 1000 / 40 is exactly 25 ms. A rate that doesn't divide 1000 would be truncated here and
        // let animations drift from the engine.
        animatedMilliseconds_ += 1000 / kFramesPerSecond;
        advance();
    }
}

bool Stepper::play(double seconds, const std::function<bool()>& isDone)
{
    QElapsedTimer realTime;
    realTime.start();
    const qint64 frames = qRound64(seconds * kFramesPerSecond);
    for (qint64 frame = 1; frame <= frames; ++frame) {
        // Asked before each step, so a condition that already holds costs no frame.
        if (isDone && isDone())
            return true;
        step();
        // At speed 2, frame 20 (half a game second) waits until 250 ms have really passed.
        while (static_cast<double>(realTime.elapsed()) * speed_ * kFramesPerSecond < 1000.0 * frame &&
               speed_ > 0) {
            QThread::usleep(500);
            handleEvents();
        }
    }
    return isDone && isDone();
}

void Stepper::start()
{
    animatedMilliseconds_ = 0;
    QAnimationDriver::start();
}

bool Stepper::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Offscreen not even the first frame is drawn: Qt's software renderer would never free its textures.
    const bool isExposedToNobody =
        event->type() == QEvent::Expose && QGuiApplication::platformName() == "offscreen";
    return event->type() == QEvent::UpdateRequest || isExposedToNobody;
}
