/*
 * Joins several tasks into one that completes after the last of them. Each input gets a
 * continuation that records its outcome in a shared Join, and the last record settles the joined
 * task through a completion source. A failing input does not end the wait early.
 */
#include "Platform/Async/WhenAll.h"

#include "Platform/Async/TaskCompletionSource.h"

#include <stdexcept>
#include <utility>

namespace Platform {

namespace detail {

namespace {

constexpr const char* kEmptyTask = "WhenAll was given an empty Task.";

// Continuations run on the main thread one at a time, so the join needs no lock.
struct Join
{
    explicit Join(std::size_t count) : statuses(count), failures(count), remaining(count) {}

    void Record(std::size_t index, const TaskStateBase& state)
    {
        statuses[index] = state.Status();
        failures[index] = state.Exception();
        if (--remaining == 0) Finish();
    }

    void Finish()
    {
        for (std::size_t index = 0; index < statuses.size(); ++index) {
            // Faults outrank cancellations, and input order decides, not completion order: for
            // Canceled, Faulted, Faulted the joined task fails with failures[1].
            if (statuses[index] == TaskStatus::Faulted) {
                done.TrySetException(failures[index]);
                return;
            }
        }
        for (std::size_t index = 0; index < statuses.size(); ++index) {
            if (statuses[index] == TaskStatus::Canceled) {
                // The recorded error is an OperationCanceledException, so this makes the joined
                // task canceled.
                done.TrySetException(failures[index]);
                return;
            }
        }
        done.TrySetResult();
    }

    std::vector<TaskStatus> statuses;
    std::vector<std::exception_ptr> failures;
    std::size_t remaining;
    TaskCompletionSource<> done;
};

} // namespace

Task<> WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states)
{
    for (const auto& state : states)
        if (!state) return Task<>::FromException(std::make_exception_ptr(std::invalid_argument(kEmptyTask)));
    // With no inputs nothing would call Record, and dropping the join would cancel the task.
    if (states.empty()) return Task<>::CompletedTask();
    auto join = std::make_shared<Join>(states.size());
    Task<> all = join->done.Task();
    for (std::size_t index = 0; index < states.size(); ++index) {
        // The closures keep the join alive until the last input reports; a task listed twice fills
        // two slots and counts twice.
        states[index]->OnCompleted(
            [join, index](const std::shared_ptr<TaskStateBase>& state) { join->Record(index, *state); });
    }
    return all;
}

} // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const Task<>& task : tasks)
        states.push_back(detail::TaskAccess::StateOf(task));
    return detail::WhenAllStates(std::move(states));
}

} // namespace Platform
