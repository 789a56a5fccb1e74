#pragma once

#include "Platform/Async/CancellationToken.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>

namespace Platform {

// Owns the right to cancel. Destroying it is disposal: its callbacks and its cancel-after timer
// are released and it unlinks from its parents; its tokens stay valid (never cancelled
// afterwards). A moved-from source is empty: its token is None and Cancel does nothing.
class CancellationTokenSource
{
public:
    CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&& other) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    ~CancellationTokenSource();

    // A source that is also cancelled when any of the tokens is (at once if one already is).
    [[nodiscard]] static CancellationTokenSource CreateLinked(std::span<const CancellationToken> tokens);
    template <typename... Tokens>
    requires(std::same_as<Tokens, CancellationToken>&&...) [[nodiscard]] static CancellationTokenSource
        CreateLinked(const Tokens&... tokens)
    {
        const CancellationToken list[] = {tokens...};
        return CreateLinked(std::span<const CancellationToken>(list));
    }

    [[nodiscard]] CancellationToken Token() const;
    [[nodiscard]] bool IsCancellationRequested() const;

    // Runs the registered callbacks on this thread, most recent first, before it returns;
    // a second call does nothing. A callback's failure is rethrown after all have run.
    void Cancel();
    // Cancels once ms have passed on Clock::Current() (a timer, so it happens on the main
    // thread). A later call replaces the previous one; a negative ms disarms it.
    void CancelAfter(int64_t ms);

private:
    std::shared_ptr<detail::CancellationState> _state;
};

} // namespace Platform
