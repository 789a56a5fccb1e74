#pragma once

#include <string_view>

namespace Casino::Games::Crash {

// The crash game as the game-layer registry knows it. Boot calls Install at start.
class CrashGame
{
public:
    static constexpr std::string_view Slug = "crash";

    CrashGame() = delete;

    // Registers the screen component the registry attaches to the "crash" layer.
    static void Install();
};

} // namespace Casino::Games::Crash
