/*
 * Owns the coroutines of all started routines and drives them. `start` and `call` adopt a routine
 * and run it to its first wait; `resumeDue` continues those whose wait is over. Each run goes
 * through `resume`, which frees a finished coroutine and wakes its awaiters.
 */
#include "engine/Scheduler.h"

Scheduler::~Scheduler()
{
    // Takes the list out first, so that code run by the destruction of a coroutine's locals does
    // not change it during the loop.
    for (const auto& state : std::exchange(routines_, {}))
        end(*state);
}

RoutineHandle Scheduler::start(Component& owner, Routine routine)
{
    const auto state = adopt(owner, std::move(routine));
    resume(*state);
    return RoutineHandle(state);
}

RoutineHandle Scheduler::call(RoutineState& caller, Routine routine)
{
    const auto state = adopt(*caller.owner, std::move(routine));
    // Linked before the first run, so that ending the caller during that run ends the callee too.
    caller.callee = state;
    resume(*state);
    return RoutineHandle(state);
}

std::shared_ptr<RoutineState> Scheduler::adopt(Component& owner, Routine routine)
{
    auto state = std::make_shared<RoutineState>();
    // Takes the coroutine out of `routine`, whose destructor would otherwise destroy it.
    state->coroutine = std::exchange(routine.coroutine_, {});
    state->owner = &owner;
    Routine::promise_type& promise = state->coroutine.promise();
    promise.state = state.get();
    // No value means that there is no such object; a null pointer means that it was destroyed.
    if (promise.subject)
        state->subject = promise.subject;
    routines_.push_back(state);
    return state;
}

void Scheduler::resumeDue(qint64 frame)
{
    // A copy, because routines start others.
    for (const auto& state : std::vector(routines_)) {
        if (state->subject && state->subject->isNull())
            end(*state);
        // A wait that began in this frame is left for a later one. That is what makes `nextFrame`
        // last a frame, although its time is over at once.
        if (!state->ended && state->parkedInFrame < frame && state->isWaitOver())
            resume(*state);
    }
    std::erase_if(routines_, [](const auto& state) { return state->ended; });
}

void Scheduler::endAllOf(const Component& owner)
{
    // A copy, because destroying a coroutine can run code that changes the list. Ended entries
    // stay in it until `resumeDue` erases them.
    for (const auto& state : std::vector(routines_)) {
        if (state->owner == &owner)
            end(*state);
    }
}

void Scheduler::end(RoutineState& state)
{
    // Ends the whole chain of callees before its own coroutine goes. The handle is cleared as it
    // is destroyed, so ending a routine twice does no harm.
    state.ended = true;
    if (const auto callee = state.callee.lock())
        end(*callee);
    // A routine that ends itself is still on the stack; `resume` frees it when it returns.
    if (state.coroutine && !state.executing)
        std::exchange(state.coroutine, {}).destroy();
}

void Scheduler::resume(RoutineState& state)
{
    state.executing = true;
    state.coroutine.resume();
    state.executing = false;

    if (state.ended || state.coroutine.done()) {
        end(state);
        resumeAwaitersOf(state);
    }
}

// At once, so that splitting a sequence into routines does not cost it a frame for each.
void Scheduler::resumeAwaitersOf(RoutineState& state)
{
    for (const auto& waiting : std::exchange(state.awaiters, {})) {
        const auto awaiter = waiting.lock();
        if (awaiter && !awaiter->ended && !(awaiter->subject && awaiter->subject->isNull()))
            resume(*awaiter);
    }
}
