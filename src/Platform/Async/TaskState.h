#pragma once

#include "Platform/Async/TaskStateBase.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace Platform::detail {

// A task's shared state with room for its result. Once completed it never changes, except that
// a move-only result is moved out by the first awaiter, and any result by an awaiter that holds
// the last reference to the state.
template <typename T> class TaskState final : public TaskStateBase
{
public:
    bool TrySetResult(T value)
    {
        return TryComplete([&] { _value.emplace(std::move(value)); });
    }
    // The end of a coroutine body: see TaskStateBase::ResumeFinished.
    [[nodiscard]] Continuations FinishWithResult(T value)
    {
        return Finish([&] { _value.emplace(std::move(value)); });
    }

    // The result; throws the failure, or std::logic_error while pending.
    const T& Value() const
    {
        ThrowIfNotSucceeded();
        return *_value;
    }

    // What an awaiter receives: a copy, or the result itself when it cannot be copied or when
    // the awaiter is the state's only holder (soleHolder: nobody can read the result after it).
    T Receive(bool soleHolder = false)
    {
        ThrowIfNotSucceeded();
        if constexpr (std::is_copy_constructible_v<T>)
            if (!soleHolder) return *_value;
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <> class TaskState<void> final : public TaskStateBase
{
public:
    bool TrySetResult()
    {
        return TryComplete([] {});
    }
    [[nodiscard]] Continuations FinishWithResult()
    {
        return Finish([] {});
    }
    void Value() const { ThrowIfNotSucceeded(); }
    void Receive(bool /*soleHolder*/ = false) const { ThrowIfNotSucceeded(); }
};

} // namespace Platform::detail
