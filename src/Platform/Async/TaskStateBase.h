#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::detail {

enum class TaskStatus
{
    Pending,
    RanToCompletion,
    Faulted,
    Canceled
};

// The part of a task's shared state that does not depend on its result type: the outcome, the
// failure and the continuations. Completion may happen on any thread. A completion source's
// completion always posts the continuations to the main thread; the end of a coroutine body on
// the main thread runs them there at once (see ResumeFinished).
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase>
{
public:
    using Continuation = std::function<void(const std::shared_ptr<TaskStateBase>&)>;
    using Continuations = std::vector<Continuation>;

    // Nested inline resumptions allowed on the main thread before the deeper ones wait for the
    // stack to unwind (a long chain of awaiting coroutines must not overflow it).
    static constexpr int kMaxInlineResumeDepth = 16;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    [[nodiscard]] TaskStatus Status() const { return _status.load(std::memory_order_acquire); }
    [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    // The failure of a faulted or canceled task; null otherwise.
    [[nodiscard]] std::exception_ptr Exception() const;

    // Posts continuation to the main thread once the task completes (at once when it has).
    void OnCompleted(Continuation continuation);

    // Fails the task; an OperationCanceledException makes it canceled instead. False when the
    // task had already completed. A null error is an std::invalid_argument.
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();

    // Logs the failure of a faulted task with its context once it completes; cancellation is
    // silent.
    void Forget(std::string_view context);

    // The end of a coroutine body that failed: completes the task and hands back the
    // continuations for ResumeFinished instead of posting them.
    [[nodiscard]] Continuations FinishWithException(std::exception_ptr error);

    // Runs what the end of a coroutine body released. On the main thread they run at once,
    // in registration order, inside the call: up to kMaxInlineResumeDepth nested, deeper ones
    // queued until the outermost of these calls has unwound to them (still before it
    // returns). From any other thread they are posted to the main thread. A continuation that
    // throws is logged and the others still run.
    static void ResumeFinished(const std::shared_ptr<TaskStateBase>& state,
                               Continuations continuations) noexcept;

protected:
    // Completes successfully; storeValue runs under the gate just before the status changes.
    // The continuations are posted to the main thread.
    template <typename StoreValue> bool TryComplete(StoreValue&& storeValue)
    {
        Continuations continuations;
        if (!Complete(std::forward<StoreValue>(storeValue), continuations)) return false;
        if (!continuations.empty()) PostAll(shared_from_this(), std::move(continuations));
        return true;
    }

    // As TryComplete, for the end of a coroutine body: the continuations come back to the
    // caller (none when the task had already completed).
    template <typename StoreValue> [[nodiscard]] Continuations Finish(StoreValue&& storeValue)
    {
        Continuations continuations;
        static_cast<void>(Complete(std::forward<StoreValue>(storeValue), continuations));
        return continuations;
    }

    // Throws the failure of a faulted or canceled task, and std::logic_error for a pending one.
    void ThrowIfNotSucceeded() const;

private:
    template <typename StoreValue> bool Complete(StoreValue&& storeValue, Continuations& continuations)
    {
        std::lock_guard lock(_gate);
        if (IsCompleted()) return false;
        storeValue();
        _status.store(TaskStatus::RanToCompletion, std::memory_order_release);
        continuations.swap(_continuations);
        return true;
    }
    bool Fail(std::exception_ptr error, TaskStatus outcome, Continuations& continuations);
    static void PostAll(const std::shared_ptr<TaskStateBase>& state, Continuations continuations);

    mutable std::mutex _gate;
    std::atomic<TaskStatus> _status{TaskStatus::Pending};
    std::exception_ptr _error;
    Continuations _continuations;
};

} // namespace Platform::detail
