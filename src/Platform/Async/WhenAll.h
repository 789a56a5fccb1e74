#pragma once

#include "Platform/Async/Task.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Platform {

namespace detail {
// Completes when every state has: faulted with the first faulted state's failure (in list
// order), else canceled when any was, else successfully.
[[nodiscard]] Task<> WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states);
} // namespace detail

// Waits for every task, whatever their outcomes. Faults with the failure of the first faulted
// task in order, else is canceled when one was, else succeeds. An empty list succeeds at once.
[[nodiscard]] Task<> WhenAll(std::vector<Task<>> tasks);

// The same, with the results in the order of the tasks.
template <typename T>
requires(!std::is_void_v<T>) [[nodiscard]] Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const Task<T>& task : tasks)
        states.push_back(detail::TaskAccess::StateOf(task));
    co_await detail::WhenAllStates(std::move(states));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks)
        results.push_back(task.Result());
    co_return results;
}

// Tasks of any result types; their results stay readable on the tasks themselves.
template <typename... Ts> [[nodiscard]] Task<> WhenAll(const Task<Ts>&... tasks)
{
    return detail::WhenAllStates({detail::TaskAccess::StateOf(tasks)...});
}

} // namespace Platform
