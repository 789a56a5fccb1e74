#pragma once

#include <string_view>

namespace Platform::Host {

// Starts a program detached from this process, with no shell: the argument reaches it as one
// argv entry whatever it contains.
class ProcessLauncher
{
public:
    // True once program (looked up on PATH) is running; false when it could not be started.
    // Returns without waiting for it to finish.
    [[nodiscard]] static bool SpawnDetached(std::string_view program, std::string_view argument);
};

} // namespace Platform::Host
