#pragma once

#include <cstdint>

namespace Casino::App {

// The four forms of the one sign-in sheet.
enum class AuthMode : int32_t
{
    Login = 0,
    Register = 1,
    Forgot = 2,
    Reset = 3
};

} // namespace Casino::App
