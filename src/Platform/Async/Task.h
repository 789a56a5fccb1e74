#pragma once

#include "Platform/Async/MainThread.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskState.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Platform {

template <typename T> class TaskCompletionSource;

namespace detail {
template <typename T> class TaskPromise;
template <typename T> class TaskPromiseBase;
struct TaskAccess;
} // namespace detail

// An asynchronous operation with a result (Task<T>) or without one (Task<>). A coroutine
// returning a Task starts running at the call, like C#, and its frame is freed when it ends.
// Copies share one state, so any number of coroutines may await the same task. Awaiters always
// resume on the main thread. When the body ends on the main thread they resume there at once,
// after the body's locals and parameters are gone (bounded nesting, TaskStateBase::
// ResumeFinished); a body ending on another thread posts them. A TaskCompletionSource always
// posts them. A task whose failure is an OperationCanceledException is canceled, not faulted.
template <typename T = void> class [[nodiscard]] Task
{
public:
    using promise_type = detail::TaskPromise<T>;
    using ResultType = T;

    // An empty task: IsValid() is false, and awaiting it fails with std::logic_error.
    Task() = default;

    [[nodiscard]] static Task FromException(std::exception_ptr error)
    {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetException(std::move(error));
        return Task(std::move(state));
    }
    // Canceled with OperationCanceledException.
    [[nodiscard]] static Task FromCanceled()
    {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }
    template <typename U>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) [[nodiscard]] static Task
        FromResult(U&& value)
    {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(T(std::forward<U>(value)));
        return Task(std::move(state));
    }
    [[nodiscard]] static Task CompletedTask() requires std::is_void_v<T>
    {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult();
        return Task(std::move(state));
    }

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(_state); }
    // Completed in any way: succeeded, faulted or canceled.
    [[nodiscard]] bool IsCompleted() const { return _state && _state->IsCompleted(); }
    [[nodiscard]] bool IsCompletedSuccessfully() const { return Is(detail::TaskStatus::RanToCompletion); }
    [[nodiscard]] bool IsFaulted() const { return Is(detail::TaskStatus::Faulted); }
    [[nodiscard]] bool IsCanceled() const { return Is(detail::TaskStatus::Canceled); }

    // The result of a task that succeeded. Throws its failure when it faulted or was canceled,
    // and std::logic_error while it is pending (it never blocks).
    decltype(auto) Result() const
    {
        if constexpr (std::is_void_v<T>)
            State().Value();
        else
            return State().Value();
    }
    // The failure of a faulted or canceled task; null otherwise.
    [[nodiscard]] std::exception_ptr Exception() const { return _state ? _state->Exception() : nullptr; }

    // Nobody awaits this task: when it faults, the failure is logged (type, message, context)
    // with Log::Exception. Cancellation is not logged.
    void Forget(std::string_view context = {}) const
    {
        if (_state) _state->Forget(context);
    }

    // Same task (shared state), as C# reference equality.
    friend bool operator==(const Task& a, const Task& b) { return a._state == b._state; }

    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}
        // A completed task continues at once, but only on the main thread: after any await the
        // coroutine is on the main thread.
        bool await_ready() const { return !_state || (_state->IsCompleted() && MainThread::IsMainThread()); }
        void await_suspend(std::coroutine_handle<> awaiting) const
        {
            _state->OnCompleted(
                [awaiting](const std::shared_ptr<detail::TaskStateBase>&) { awaiting.resume(); });
        }
        T await_resume() const
        {
            if (!_state) throw std::logic_error("An empty Task was awaited.");
            // A task awaited as a temporary (co_await F()) that no copy, source or combinator
            // holds any more can have its result read by nobody else: it is moved, not copied.
            // Nothing keeps a weak reference to a task's state, so none can appear later.
            return _state->Receive(_state.use_count() == 1);
        }

    private:
        std::shared_ptr<detail::TaskState<T>> _state;
    };
    Awaiter operator co_await() const& { return Awaiter(_state); }
    // An awaited temporary (or std::move(task)) hands its state to the awaiter.
    Awaiter operator co_await() && { return Awaiter(std::move(_state)); }

private:
    friend class detail::TaskPromiseBase<T>;
    friend class TaskCompletionSource<T>;
    friend struct detail::TaskAccess;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool Is(detail::TaskStatus status) const { return _state && _state->Status() == status; }
    detail::TaskState<T>& State() const
    {
        if (!_state) throw std::logic_error("The Task is empty.");
        return *_state;
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {

// Lets the combinators reach a task's state without widening Task's public contract.
struct TaskAccess
{
    template <typename T> static const std::shared_ptr<TaskState<T>>& StateOf(const Task<T>& task)
    {
        return task._state;
    }
    template <typename T> static Task<T> TaskOf(std::shared_ptr<TaskState<T>> state)
    {
        return Task<T>(std::move(state));
    }
};

// The end of a coroutine body: completes the task once the frame is gone, then resumes its
// awaiters (at once on the main thread, else posted).
template <typename Promise> struct TaskFinalAwaiter
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> finished) const noexcept
    {
        // Everything needed is taken out of the frame first: this awaiter lives in it.
        std::shared_ptr<TaskStateBase> state = finished.promise().State();
        TaskStateBase::Continuations continuations = finished.promise().Finish();
        finished.destroy();
        TaskStateBase::ResumeFinished(state, std::move(continuations));
    }
    void await_resume() const noexcept {}
};

template <typename T> class TaskPromiseBase
{
public:
    Task<T> get_return_object() { return Task<T>(_state); }
    // Eager: the body runs at the call until its first real suspension.
    std::suspend_never initial_suspend() noexcept { return {}; }
    TaskFinalAwaiter<TaskPromise<T>> final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    [[nodiscard]] std::shared_ptr<TaskStateBase> State() const noexcept { return _state; }

protected:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
    // The outcome, held until the body has ended.
    std::exception_ptr _error;
};

template <typename T> class TaskPromise final : public TaskPromiseBase<T>
{
public:
    void return_value(T value) { _value.emplace(std::move(value)); }

    [[nodiscard]] TaskStateBase::Continuations Finish() noexcept
    {
        if (!this->_error && _value) {
            try {
                return this->_state->FinishWithResult(std::move(*_value));
            } catch (...) {
                this->_error = std::current_exception();
            }
        }
        if (!this->_error)
            this->_error = std::make_exception_ptr(std::logic_error("The coroutine ended without a result."));
        return this->_state->FinishWithException(this->_error);
    }

private:
    std::optional<T> _value;
};

template <> class TaskPromise<void> final : public TaskPromiseBase<void>
{
public:
    void return_void() {}

    [[nodiscard]] TaskStateBase::Continuations Finish() noexcept
    {
        if (_error) return _state->FinishWithException(_error);
        return _state->FinishWithResult();
    }
};

} // namespace detail

} // namespace Platform
