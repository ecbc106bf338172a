/*
 * Connects `co_await` to the scheduler. Awaiting a routine hands its coroutine to the scheduler,
 * which runs it at once, and parks the caller only if it has not finished by then. Handles, delays
 * and routines all park through `suspendUntil`, which stores a condition for the scheduler to test
 * in later frames.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/GameTime.h"
#include "engine/Scheduler.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(routineLog, "zendral.routine")

Scheduler& scheduler()
{
    return Engine::current().scheduler();
}

} // namespace

// Rethrows only to learn the type for the log. Because nothing leaves this function, the coroutine
// goes on to its final suspend point and the scheduler sees it as done.
void Routine::promise_type::unhandled_exception()
{
    try {
        throw;
    } catch (const std::exception& error) {
        qCWarning(routineLog) << "A routine ended with an exception:" << error.what();
    } catch (...) {
        qCWarning(routineLog) << "A routine ended with an unknown exception";
    }
}

Routine::~Routine()
{
    if (coroutine_)
        coroutine_.destroy();
}

bool Routine::await_suspend(Coroutine caller)
{
    RoutineState& callerState = *caller.promise().state;
    // A caller that was ended while running stays suspended here, so that `Scheduler::resume` gets
    // control back and frees it.
    if (callerState.ended)
        return true;
    const RoutineHandle callee = scheduler().call(callerState, std::move(*this));
    // The callee finished in its first run. False lets the caller go on without losing a frame,
    // unless the callee ended the caller meanwhile.
    if (!callee.isRunning())
        return callerState.ended;
    callee.await_suspend(caller);
    return true;
}

bool RoutineHandle::isRunning() const
{
    const auto state = state_.lock();
    return state && !state->ended;
}

void RoutineHandle::stop()
{
    if (const auto state = state_.lock())
        Scheduler::end(*state);
}

void RoutineHandle::await_suspend(Routine::Coroutine caller) const
{
    // There are two ways to wake: the awaiters are resumed at once when the routine ends inside
    // `Scheduler::resume`, and the parked condition catches one that was ended from outside, as by
    // `stop`.
    state_.lock()->awaiters.push_back(caller.promise().state->weak_from_this());
    suspendUntil(caller, [awaited = *this] { return !awaited.isRunning(); });
}

void suspendUntil(Routine::Coroutine routine, std::function<bool()> isOver)
{
    RoutineState& state = *routine.promise().state;
    state.isWaitOver = std::move(isOver);
    state.parkedInFrame = Engine::current().time().frame;
}

void Delay::await_suspend(Routine::Coroutine routine) const
{
    const FrameTime& time = Engine::current().time();
    // A reference, so that the condition below reads the engine's clock as it moves on; a copy
    // would stay at the starting time.
    const std::chrono::microseconds& now = clock == Scaled ? time.scaled : time.real;
    const auto end =
        now + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(duration));
    suspendUntil(routine, [&now, end] { return now >= end; });
}

Routine tween(double duration, std::function<void(double)> step)
{
    constexpr double roundingError = 1e-9;
    double passed = 0;
    // Ten deltas of 0.1 add up to 0.9999999999999999. Without the tolerance, a tween of 1 second
    // would take one more frame. A duration of 0 skips the loop and goes straight to `step(1)`.
    while (passed < duration - roundingError) {
        step(passed / duration);
        co_await nextFrame();
        passed += GameTime::delta();
    }
    step(1);
}
