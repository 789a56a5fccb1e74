#pragma once

#include <string>

namespace Casino::Boot {

// The one list of what the program sets up around its first scene: every start hook, each
// registered here by name (a self-registering object in a static library would be dropped by
// the linker). Called once by main before the launcher loads the first scene.
class StartList
{
public:
    StartList() = delete;

    // documentPath: the layout document the first scene shows (the launch option).
    static void RegisterStartHooks(std::string documentPath);
};

} // namespace Casino::Boot
