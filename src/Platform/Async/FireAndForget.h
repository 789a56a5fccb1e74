#pragma once

#include "Platform/Async/Task.h"

#include <string_view>

namespace Platform {

// Starts nothing: the task already runs. Nobody will await it, so a failure is logged with
// Log::Exception (type, message, context); cancellation is silent. Same as task.Forget(context).
template <typename T> void FireAndForget(const Task<T>& task, std::string_view context = {})
{
    task.Forget(context);
}

} // namespace Platform
