/*
 * Turns a packet kind into the text of its name.
 */
#include "Net/Realtime/EngineIoType.h"

namespace Casino::Net {

std::string_view EngineIoTypes::Name(EngineIoType type) noexcept
{
    switch (type) {
    case EngineIoType::Open:
        return "Open";
    case EngineIoType::Close:
        return "Close";
    case EngineIoType::Ping:
        return "Ping";
    case EngineIoType::Pong:
        return "Pong";
    case EngineIoType::Message:
        return "Message";
    case EngineIoType::Upgrade:
        return "Upgrade";
    case EngineIoType::Noop:
        return "Noop";
    case EngineIoType::Unknown:
        // With no default case, compilers can warn about an unhandled new member; a value cast
        // from outside the enumeration also reaches the return below.
        break;
    }
    return "Unknown";
}

} // namespace Casino::Net
