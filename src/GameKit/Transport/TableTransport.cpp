/*
 * Stateless helpers that leave failure decoding to LiveTransport, read a clock as Unix
 * milliseconds and write an amount as fixed four-decimal text.
 */
#include "GameKit/Transport/TableTransport.h"

#include "GameKit/Live/LiveTransport.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Culture.h"

namespace Casino::Games::Table {

namespace {

constexpr std::string_view kWirePattern = "0.0000";

} // namespace

std::string TableTransport::CodeOf(const std::exception_ptr& failure)
{
    return Live::LiveTransport::CodeOf(failure);
}

std::optional<std::string> TableTransport::MessageOf(const std::exception_ptr& failure)
{
    return Live::LiveTransport::MessageOf(failure);
}

int64_t TableTransport::LocalUnixMs(const Platform::Clock& clock)
{
    return clock.UtcNow().ToUnixMilliseconds();
}

std::string TableTransport::Wire(const Platform::Decimal& amount)
{
    // The invariant culture keeps the decimal separator a point whatever the device's language; 3
    // becomes "3.0000".
    return amount.ToString(kWirePattern, &Platform::Culture::Invariant());
}

} // namespace Casino::Games::Table
