#pragma once

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

struct RoutineState;

/// A timed sequence, written as a coroutine. It does nothing until a component starts it
/// (`Component::startRoutine`) or another routine awaits it.
///
/// A routine ends when its owner, or a parent of its owner, is hidden or destroyed. If it does that
/// itself, it runs on to its next wait. An exception ends the routine that threw it, and is logged.
///
/// An awaited routine has the same owner as its caller and is stopped with it.
///
/// GCC 12 destroys twice a capturing lambda, an aggregate or a ternary's string that is written inside a
/// `co_await` expression: give such an argument a name first. Coroutines take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;

        /// A member routine must not outlive its object, whoever owns it.
        template <class Object, class... Arguments>
        explicit promise_type(Object&& object, Arguments&&... /*arguments*/)
        {
            // Asked of the address, because GCC 12 deduces `Object` as a reference to a reference.
            if constexpr (std::is_convertible_v<decltype(&object), const QObject*>)
                subject = &object;
        }

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        const QObject* subject = nullptr;
        RoutineState* state = nullptr;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const noexcept { return !coroutine_; }
    bool await_suspend(Coroutine caller);
    void await_resume() const noexcept {}

private:
    friend class Scheduler;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// A routine that was started. Awaiting it waits until it ends, in whatever way.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    void stop();

    bool await_ready() const { return !isRunning(); }
    void await_suspend(Routine::Coroutine caller) const;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;

    explicit RoutineHandle(const std::shared_ptr<RoutineState>& state) : state_(state) {}

    std::weak_ptr<RoutineState> state_;
};

/// Parks a routine until a later frame in which `isOver` holds. Every kind of wait is made of this.
void suspendUntil(Routine::Coroutine routine, std::function<bool()> isOver);

/// A wait for some time to pass. It lasts at least until the next frame.
struct [[nodiscard]] Delay {
    enum Clock { Scaled, Real };

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coroutine routine) const;
    void await_resume() const noexcept {}

    double duration;
    Clock clock;
};

inline Delay seconds(double duration)
{
    return {duration, Delay::Scaled};
}

inline Delay realSeconds(double duration)
{
    return {duration, Delay::Real};
}

inline Delay nextFrame()
{
    return {0, Delay::Real};
}

/// Calls `step` with 0 at once and then in every frame with the share of `duration` that has passed,
/// ending with exactly 1.
Routine tween(double duration, std::function<void(double)> step);
