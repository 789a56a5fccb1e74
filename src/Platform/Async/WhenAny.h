#pragma once

#include "Platform/Async/TaskCompletionSource.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Platform {

// Completes with the first of the tasks to complete, however it completed (as C#: the result
// is the task itself, compare it with ==). An empty list fails with std::invalid_argument.
template <typename T> [[nodiscard]] Task<Task<T>> WhenAny(std::vector<Task<T>> tasks)
{
    if (tasks.empty())
        return Task<Task<T>>::FromException(
            std::make_exception_ptr(std::invalid_argument("WhenAny needs a task.")));
    for (const Task<T>& task : tasks) {
        if (!task.IsValid())
            return Task<Task<T>>::FromException(
                std::make_exception_ptr(std::invalid_argument("WhenAny was given an empty Task.")));
    }
    TaskCompletionSource<Task<T>> first;
    for (const Task<T>& task : tasks) {
        // The continuation is handed its own state, so it keeps no reference back to the task.
        detail::TaskAccess::StateOf(task)->OnCompleted(
            [first](const std::shared_ptr<detail::TaskStateBase>& done) mutable {
                first.TrySetResult(
                    detail::TaskAccess::TaskOf(std::static_pointer_cast<detail::TaskState<T>>(done)));
            });
    }
    return first.Task();
}

template <typename T, typename... Rest>
requires(std::same_as<Rest, Task<T>>&&...)
    [[nodiscard]] Task<Task<T>> WhenAny(const Task<T>& task, const Rest&... rest)
{
    return WhenAny(std::vector<Task<T>>{task, rest...});
}

} // namespace Platform
