#pragma once

#include "Platform/Async/Task.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Platform {

// The producer side of a Task: completes it once, from any thread. Awaiters of the task resume on
// the main thread, posted there, never inside the Set call. Copies share the same task. When the
// last copy goes away with the task still pending, the task is canceled, so nobody waits forever
// on an abandoned operation.
template <typename T = void> class TaskCompletionSource
{
public:
    TaskCompletionSource() : _completer(std::make_shared<Completer>()) {}
    // Copy only (no move), so a source is never left empty.
    TaskCompletionSource(const TaskCompletionSource&) = default;
    TaskCompletionSource& operator=(const TaskCompletionSource&) = default;
    ~TaskCompletionSource() = default;

    [[nodiscard]] ::Platform::Task<T> Task() const { return ::Platform::Task<T>(_completer->state); }

    // The Set forms throw std::logic_error when the task was already completed; the Try forms
    // return false instead.
    bool TrySetResult() requires std::is_void_v<T> { return _completer->state->TrySetResult(); }
    template <typename U>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) bool TrySetResult(U&& value)
    {
        return _completer->state->TrySetResult(T(std::forward<U>(value)));
    }
    void SetResult() requires std::is_void_v<T> { Require(TrySetResult()); }
    template <typename U>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) void SetResult(U&& value)
    {
        Require(TrySetResult(std::forward<U>(value)));
    }

    // An OperationCanceledException cancels the task rather than faulting it.
    bool TrySetException(std::exception_ptr error)
    {
        return _completer->state->TrySetException(std::move(error));
    }
    void SetException(std::exception_ptr error) { Require(TrySetException(std::move(error))); }

    // Cancels with OperationCanceledException.
    bool TrySetCanceled() { return _completer->state->TrySetCanceled(); }
    void SetCanceled() { Require(TrySetCanceled()); }

private:
    struct Completer
    {
        Completer() = default;
        Completer(const Completer&) = delete;
        Completer& operator=(const Completer&) = delete;
        ~Completer() { state->TrySetCanceled(); }

        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    };

    static void Require(bool completed)
    {
        if (!completed) throw std::logic_error("The task was already completed.");
    }

    std::shared_ptr<Completer> _completer;
};

} // namespace Platform
