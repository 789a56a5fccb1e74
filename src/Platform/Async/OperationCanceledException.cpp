/*
 * Tells cancellation apart from other failures held in an exception_ptr.
 */
#include "Platform/Async/OperationCanceledException.h"

namespace Platform {

const char* OperationCanceledException::what() const noexcept
{
    return "The operation was canceled.";
}

bool OperationCanceledException::Is(const std::exception_ptr& error) noexcept
{
    if (!error) return false;
    try {
        // Rethrowing exposes the exception's type; the first handler also matches subclasses.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace Platform
