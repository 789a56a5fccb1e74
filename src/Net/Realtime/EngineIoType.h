#pragma once

#include <cstdint>
#include <string_view>

namespace Casino::Net {

// The Engine.IO packet kind: the packet's first character read as a decimal digit.
enum class EngineIoType : int32_t
{
    Unknown = -1,
    Open = 0,
    Close = 1,
    Ping = 2,
    Pong = 3,
    Message = 4,
    Upgrade = 5,
    Noop = 6,
};

class EngineIoTypes
{
public:
    // The member name ("Message"); "Unknown" for values outside the enumeration.
    [[nodiscard]] static std::string_view Name(EngineIoType type) noexcept;
};

} // namespace Casino::Net
