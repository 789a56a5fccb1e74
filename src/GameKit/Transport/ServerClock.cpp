/*
 * Keeps one offset between server and device time, set by either Anchor and added on each reading.
 */
#include "GameKit/Transport/ServerClock.h"

#include "GameKit/Transport/TableTransport.h"
#include "Models/Deadline.h"

namespace Casino::Games::Table {

void ServerClock::Anchor(const Models::Deadline& deadline)
{
    if (!deadline.IsSet() || deadline.ServerTime().IsZero()) return;
    // Server end 100000, 4000 left and local 95000 give an offset of 1000. Local time is read now,
    // so anchor at receipt.
    _offsetMs = ToUnixMs(deadline.ServerTime()) -
                (deadline.RemainingAtReceiptMs() + TableTransport::LocalUnixMs(*_clock));
}

void ServerClock::Anchor(Platform::DateTime serverTime)
{
    if (serverTime.IsZero()) return;
    _offsetMs = ToUnixMs(serverTime) - TableTransport::LocalUnixMs(*_clock);
}

int64_t ServerClock::NowUnixMs() const
{
    return TableTransport::LocalUnixMs(*_clock) + _offsetMs;
}

int64_t ServerClock::ToUnixMs(Platform::DateTime serverTime)
{
    return serverTime.IsZero() ? 0 : serverTime.ToUnixMilliseconds();
}

} // namespace Casino::Games::Table
