#pragma once

#include <cstdint>

namespace Casino::Client::Framework {

// Keeps only the newest of several answers in flight: each request takes a ticket, and its
// answer is applied only while that ticket is still the newest one given out. A ticket of zero
// (a default one) is never current. Plain value; UI thread.
class LatestOnly
{
public:
    using Ticket = uint64_t;

    // A new ticket; every ticket given before it is stale from now on.
    [[nodiscard]] Ticket Next() noexcept { return ++_newest; }
    // True only for the last ticket Next gave, and only until Next or Drop is called again.
    [[nodiscard]] bool IsCurrent(Ticket ticket) const noexcept { return ticket != 0 && ticket == _newest; }
    // Makes every ticket given so far stale without handing out a new one (a reset, a screen
    // going away).
    void Drop() noexcept { ++_newest; }

private:
    Ticket _newest = 0;
};

} // namespace Casino::Client::Framework
