#pragma once

#include "engine/Pending.h"
#include "engine/Routine.h"

#include <optional>

/// A routine that ends with an answer. Awaiting it runs the routine as a part of the caller, as with any
/// routine, and gives the answer, or none when the routine ended without giving one. Started on its own,
/// it is an ordinary routine whose answer nobody reads.
template <class T>
class [[nodiscard]] Result {
public:
    /// `routine` gives its answer by completing `answer`.
    Result(Routine routine, Pending<T> answer) : routine_(std::move(routine)), answer_(std::move(answer)) {}

    bool await_ready() const noexcept { return routine_.await_ready(); }
    bool await_suspend(Routine::Coroutine caller) { return routine_.await_suspend(caller); }
    std::optional<T> await_resume() const
    {
        return answer_.isComplete() ? std::optional<T>(answer_.value()) : std::nullopt;
    }

    operator Routine() && { return std::move(routine_); }

private:
    Routine routine_;
    Pending<T> answer_;
};
