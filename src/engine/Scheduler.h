#pragma once

#include "engine/Routine.h"

#include <optional>
#include <vector>

class Component;

/// What the scheduler knows of a routine that was started.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Coroutine coroutine;
    Component* owner = nullptr;
    /// The object that the routine is a member of, if any.
    std::optional<QPointer<const QObject>> subject;

    std::function<bool()> isWaitOver;
    qint64 parkedInFrame = 0;
    std::weak_ptr<RoutineState> callee;
    std::vector<std::weak_ptr<RoutineState>> awaiters;

    bool executing = false;
    bool ended = false;
};

/// Runs the routines, in the order in which they were started.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Q_DISABLE_COPY_MOVE(Scheduler)

    RoutineHandle start(Component& owner, Routine routine);
    /// Starts a routine on behalf of the one that awaits it.
    RoutineHandle call(RoutineState& caller, Routine routine);

    void resumeDue(qint64 frame);
    void endAllOf(const Component& owner);
    static void end(RoutineState& state);

private:
    std::shared_ptr<RoutineState> adopt(Component& owner, Routine routine);
    static void resume(RoutineState& state);
    static void resumeAwaitersOf(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};
