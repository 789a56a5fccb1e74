#pragma once

#include "Json/JsonValue.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace Casino::Net {

class SocketClient;

// What the three channels share when an event or an answer arrives: the realtime reading that
// records pin their countdowns to, finding an event's row in the channel's receive table, and
// refusing a payload that cannot be the object every event carries.
class ChannelDispatch
{
public:
    // The value of the row named exactly eventName; null when none is.
    template <typename Value, std::size_t N>
    [[nodiscard]] static const Value* Find(const std::array<std::pair<std::string_view, Value>, N>& table,
                                           std::string_view eventName)
    {
        for (const auto& row : table) {
            if (row.first == eventName) return &row.second;
        }
        return nullptr;
    }

    // The app's realtime clock (seconds) that a record read now pins its countdowns to.
    [[nodiscard]] static double Now();

    // Logs "unhandled <ns> event '<name>'".
    static void LogUnhandled(const SocketClient& client, std::string_view ns, std::string_view eventName);

    // Whether a known event's payload can be read. A payload that is not an object would raise
    // a record of defaults (a zero balance, for one) as if the server had sent it: it is dropped
    // with a log line.
    [[nodiscard]] static bool Readable(const SocketClient& client, std::string_view ns,
                                       std::string_view eventName, const JsonValue& payload);
};

} // namespace Casino::Net
