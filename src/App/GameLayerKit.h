#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform::Ui {
class Element;
}

namespace Casino::App {

// The game client kit's parts of a game layer, reached from the registry below it: demo play,
// the provably-fair entry, the demo strip, balance trust, screen bands and the stage backdrop.
// The kit fills these at start; an empty hook leaves its step out (no demo, no shield, a plain
// backdrop), so a build without the kit still opens games. Main thread.
struct GameLayerKit
{
    // Whether this opening plays on demo credits (a demo-playable game for a guest, or for a
    // player who prefers demo); called before the table lookup.
    std::function<bool(const std::string& slug)> BeginLayer;
    // The demo layer of the closing game ends.
    std::function<void()> EndLayer;
    std::function<bool(const std::string& slug)> Supports;
    // The player's demo preference; reopens the open game in the other mode.
    std::function<void(bool demo)> Prefer;
    // Asks a demo player to register and return to this game.
    std::function<void()> PlayForReal;
    std::function<void(Platform::Ui::Element* layerRoot, Platform::Ui::Element* chrome,
                       const std::string& slug)>
        InstallFairness;
    std::function<void(Platform::Ui::Element* layerRoot, std::size_t index)> MountDemoBadge;
    std::function<void(Platform::Ui::Element* layerRoot)> WatchBalance;
    std::function<void(bool trusted)> SetBalanceTrust;
    std::function<void(Platform::Ui::Element* layerRoot)> ApplyScreenBands;
    // The element drawn behind a game's screen; a plain element when empty.
    std::function<std::shared_ptr<Platform::Ui::Element>()> MakeStageBackdrop;

    [[nodiscard]] static GameLayerKit& Current();
    static void ResetForTests();
};

} // namespace Casino::App
