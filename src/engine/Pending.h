#pragma once

#include "engine/Routine.h"

#include <optional>

/// An answer that is still to come. Copies share it: a service keeps one to complete, and a routine awaits
/// another. The routine resumes in a later frame, never inside `complete`.
template <class T>
class [[nodiscard]] Pending {
public:
    /// One that has its answer already.
    static Pending completed(T value)
    {
        Pending pending;
        pending.complete(std::move(value));
        return pending;
    }

    /// Only the first answer counts.
    void complete(T value) const
    {
        if (!isComplete())
            answer_->emplace(std::move(value));
    }

    bool isComplete() const { return answer_->has_value(); }
    const T& value() const { return answer_->value(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coroutine routine) const
    {
        suspendUntil(routine, [answer = answer_] { return answer->has_value(); });
    }
    T await_resume() const { return value(); }

private:
    std::shared_ptr<std::optional<T>> answer_ = std::make_shared<std::optional<T>>();
};
