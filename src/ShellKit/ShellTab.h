#pragma once

#include <cstdint>

namespace Casino::Shell {

// The shell's five tabs. Here, below the application root, because the root remembers a tab to
// return to after sign-in (and the guest gate asks it to) while the shell itself sits above it.
enum class ShellTab : int32_t
{
    Play = 0,
    Wallet = 1,
    Bets = 2,
    Profile = 3,
    Promos = 4,
};

} // namespace Casino::Shell
