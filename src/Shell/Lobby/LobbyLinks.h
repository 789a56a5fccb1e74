#pragma once

#include <functional>

namespace Casino::Shell {

// The screens the lobby's links open that live above the lobby (support, fantasy, markets): their
// libraries fill these at start through Boot. An empty one leaves its link doing nothing. Main
// thread.
struct LobbyLinks
{
    std::function<void()> OpenSupport;
    std::function<void()> OpenFantasy;
    std::function<void()> OpenMarkets;

    [[nodiscard]] static LobbyLinks& Current();
    static void ResetForTests();
};

} // namespace Casino::Shell
