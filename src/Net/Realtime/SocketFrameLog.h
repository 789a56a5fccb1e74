#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Casino::Net {

// How a realtime frame appears in the verbose "[socket] " log. A namespace connect (either
// direction) carries the access token, so only its namespace is ever shown.
class SocketFrameLog
{
public:
    static constexpr std::string_view kSent = "→";
    static constexpr std::string_view kReceived = "←";
    static constexpr std::string_view kTokenWithheld = "{…token withheld…}";
    // Frames longer than this many UTF-16 units are cut and end with "…".
    static constexpr std::size_t kMaxShownUnits = 500;

    // The log text after the "[socket] " prefix: direction, a space and the frame, or
    // "40" + namespace + ", {…token withheld…}" for a namespace connect, control characters
    // escaped (Platform::Text::EscapeControls). (A missing frame is not logged at all.)
    [[nodiscard]] static std::string Describe(std::string_view direction, std::string_view frame);
};

} // namespace Casino::Net
