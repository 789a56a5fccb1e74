#pragma once

#include <exception>

namespace Platform {

// The failure of an operation that was cancelled. A task that ends with it (or a subclass) is
// canceled rather than faulted, and fire-and-forget tasks do not log it.
class OperationCanceledException : public std::exception
{
public:
    [[nodiscard]] const char* what() const noexcept override;

    // True when the exception held is an OperationCanceledException (or derived from it).
    [[nodiscard]] static bool Is(const std::exception_ptr& error) noexcept;
};

} // namespace Platform
