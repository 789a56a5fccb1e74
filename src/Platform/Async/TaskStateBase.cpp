#include "Platform/Async/TaskStateBase.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/Log.h"

#include <stdexcept>
#include <utility>

namespace Platform::detail {

std::exception_ptr TaskStateBase::Exception() const
{
    std::lock_guard lock(_gate);
    return _error;
}

void TaskStateBase::OnCompleted(Continuation continuation)
{
    {
        std::lock_guard lock(_gate);
        if (!IsCompleted()) {
            _continuations.push_back(std::move(continuation));
            return;
        }
    }
    std::vector<Continuation> single;
    single.push_back(std::move(continuation));
    PostAll(std::move(single));
}

bool TaskStateBase::TrySetException(std::exception_ptr error)
{
    if (!error) throw std::invalid_argument("A task cannot fail with a null exception.");
    const TaskStatus outcome =
        OperationCanceledException::Is(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(_gate);
        if (IsCompleted()) return false;
        _error = std::move(error);
        _status.store(outcome, std::memory_order_release);
        continuations.swap(_continuations);
    }
    PostAll(std::move(continuations));
    return true;
}

bool TaskStateBase::TrySetCanceled()
{
    return TrySetException(std::make_exception_ptr(OperationCanceledException()));
}

void TaskStateBase::Forget(std::string_view context)
{
    OnCompleted([context = std::string(context)](const std::shared_ptr<TaskStateBase>& state) {
        if (state->Status() == TaskStatus::Faulted) Log::Exception(state->Exception(), context);
    });
}

void TaskStateBase::ThrowIfNotSucceeded() const
{
    switch (Status()) {
    case TaskStatus::RanToCompletion:
        return;
    case TaskStatus::Faulted:
    case TaskStatus::Canceled:
        std::rethrow_exception(Exception());
    case TaskStatus::Pending:
        break;
    }
    throw std::logic_error("The task has not completed yet.");
}

void TaskStateBase::PostAll(std::vector<Continuation> continuations)
{
    if (continuations.empty()) return;
    std::shared_ptr<TaskStateBase> self = shared_from_this();
    for (Continuation& continuation : continuations)
        MainThread::Post([self, continuation = std::move(continuation)] { continuation(self); });
}

} // namespace Platform::detail
