#pragma once

#include <cstdint>

namespace Platform::Host {

// What the app runs on. The desktop build stands in for the phone build: where behaviour
// differs, code asks this and tests set it.
enum class PlatformKind : uint8_t
{
    Desktop,
    Android,
    Web,
    Editor
};

} // namespace Platform::Host
