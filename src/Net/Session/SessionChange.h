#pragma once

#include <cstdint>

namespace Casino::Net {

// What happened to the session; the payload of TokenStore::SessionChanged.
enum class SessionChange : int32_t
{
    SignedIn = 0,
    Refreshed = 1,
    SignedOut = 2,
};

} // namespace Casino::Net
