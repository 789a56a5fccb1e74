#pragma once

#include <cstdint>

namespace Casino::App {

// Which top-level screen shows. In Auth the shell is active under the sign-in sheet; in Splash the
// shell is hidden.
enum class AppScreen : uint8_t
{
    None = 0,
    Splash = 1,
    Auth = 2,
    Shell = 3
};

} // namespace Casino::App
