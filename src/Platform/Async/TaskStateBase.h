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
// failure and the continuations. Completion may happen on any thread; continuations are always
// posted to the main thread, never run inside the completing call.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase>
{
public:
    using Continuation = std::function<void(const std::shared_ptr<TaskStateBase>&)>;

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

protected:
    // Completes successfully; storeValue runs under the gate just before the status changes.
    template <typename StoreValue>
    bool TryComplete(StoreValue&& storeValue)
    {
        std::vector<Continuation> continuations;
        {
            std::lock_guard lock(_gate);
            if (IsCompleted()) return false;
            storeValue();
            _status.store(TaskStatus::RanToCompletion, std::memory_order_release);
            continuations.swap(_continuations);
        }
        PostAll(std::move(continuations));
        return true;
    }

    // Throws the failure of a faulted or canceled task, and std::logic_error for a pending one.
    void ThrowIfNotSucceeded() const;

private:
    void PostAll(std::vector<Continuation> continuations);

    mutable std::mutex _gate;
    std::atomic<TaskStatus> _status{TaskStatus::Pending};
    std::exception_ptr _error;
    std::vector<Continuation> _continuations;
};

} // namespace Platform::detail
