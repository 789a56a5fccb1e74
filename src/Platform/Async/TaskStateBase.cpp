/*
 * Completes a task once and hands its continuations to the main thread. Registration and
 * completion meet under one gate: a continuation is either stored while the task is pending and
 * released by the completing call, or posted by the registering call itself. TrySetException and
 * TrySetCanceled post what they release. The end of a coroutine body instead gets the list back
 * and passes it to ResumeFinished, which may run it inline.
 */
#include "Platform/Async/TaskStateBase.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/Log.h"

#include <deque>
#include <stdexcept>
#include <utility>

namespace Platform::detail {

namespace {

constexpr std::string_view kContinuationContext = "task continuation";

struct DeferredResume
{
    // Keeps the task's state alive until the deferred continuation has run.
    std::shared_ptr<TaskStateBase> State;
    TaskStateBase::Continuation Continuation;
};

// The main thread's inline resumptions in progress, and those that would have nested too deep.
struct InlineResumes
{
    int Depth = 0;
    std::deque<DeferredResume> Deferred;
};

// Needs no lock: ResumeFinished touches it only after its main thread check.
thread_local InlineResumes inlineResumes;

// Catches here because an exception escaping into the noexcept ResumeFinished would end the
// process.
void RunGuarded(const TaskStateBase::Continuation& continuation,
                const std::shared_ptr<TaskStateBase>& state) noexcept
{
    try {
        continuation(state);
    } catch (...) {
        Log::Exception(std::current_exception(), kContinuationContext);
    }
}

} // namespace

std::exception_ptr TaskStateBase::Exception() const
{
    std::lock_guard lock(_gate);
    return _error;
}

void TaskStateBase::OnCompleted(Continuation continuation)
{
    {
        std::lock_guard lock(_gate);
        // Tested under the gate, since completion swaps the list out under it: a continuation
        // added after that swap would never run.
        if (!IsCompleted()) {
            _continuations.push_back(std::move(continuation));
            return;
        }
    }
    Continuations single;
    single.push_back(std::move(continuation));
    PostAll(shared_from_this(), std::move(single));
}

bool TaskStateBase::TrySetException(std::exception_ptr error)
{
    if (!error) throw std::invalid_argument("A task cannot fail with a null exception.");
    // Telling a cancellation apart rethrows the error: not worth it for a task already done.
    if (IsCompleted()) return false;
    const TaskStatus outcome =
        OperationCanceledException::Is(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    Continuations continuations;
    // Another thread may complete the task after the unlocked check above; Fail checks again under
    // the gate, so one completion wins.
    if (!Fail(std::move(error), outcome, continuations)) return false;
    if (!continuations.empty()) PostAll(shared_from_this(), std::move(continuations));
    return true;
}

bool TaskStateBase::TrySetCanceled()
{
    if (IsCompleted()) return false;
    Continuations continuations;
    if (!Fail(std::make_exception_ptr(OperationCanceledException()), TaskStatus::Canceled, continuations))
        return false;
    if (!continuations.empty()) PostAll(shared_from_this(), std::move(continuations));
    return true;
}

TaskStateBase::Continuations TaskStateBase::FinishWithException(std::exception_ptr error)
{
    const TaskStatus outcome =
        OperationCanceledException::Is(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    Continuations continuations;
    // When the task had already completed, the list stays empty and the caller has nothing to
    // resume.
    static_cast<void>(Fail(std::move(error), outcome, continuations));
    return continuations;
}

void TaskStateBase::Forget(std::string_view context)
{
    // The context is copied because the caller's view may be gone by the time the task completes.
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

void TaskStateBase::ResumeFinished(const std::shared_ptr<TaskStateBase>& state,
                                   Continuations continuations) noexcept
{
    if (continuations.empty()) return;
    if (!MainThread::IsMainThread()) {
        PostAll(state, std::move(continuations));
        return;
    }
    InlineResumes& resumes = inlineResumes;
    // With a limit of 16, the sixteenth nested call sees depth 15 and still runs; the seventeenth
    // sees 16 and queues its continuations.
    if (resumes.Depth >= kMaxInlineResumeDepth) {
        for (Continuation& continuation : continuations)
            resumes.Deferred.push_back({state, std::move(continuation)});
        return;
    }
    ++resumes.Depth;
    for (const Continuation& continuation : continuations)
        RunGuarded(continuation, state);
    // The outermost call runs what went too deep, now that the stack is short again.
    if (resumes.Depth == 1) {
        // Depth stays 1 while draining, so calls nested in these continuations start at 2 and
        // never drain themselves; what they defer joins the end of this queue.
        while (!resumes.Deferred.empty()) {
            DeferredResume next = std::move(resumes.Deferred.front());
            resumes.Deferred.pop_front();
            RunGuarded(next.Continuation, next.State);
        }
    }
    --resumes.Depth;
}

bool TaskStateBase::Fail(std::exception_ptr error, TaskStatus outcome, Continuations& continuations)
{
    std::lock_guard lock(_gate);
    if (IsCompleted()) return false;
    // Stored before the status, so a thread that sees the task completed also finds its error.
    _error = std::move(error);
    _status.store(outcome, std::memory_order_release);
    continuations.swap(_continuations);
    return true;
}

void TaskStateBase::PostAll(const std::shared_ptr<TaskStateBase>& state, Continuations continuations)
{
    // Each posted closure shares ownership of the state, which therefore outlives the last Task if
    // need be.
    for (Continuation& continuation : continuations)
        MainThread::Post([state, continuation = std::move(continuation)] { continuation(state); });
}

} // namespace Platform::detail
