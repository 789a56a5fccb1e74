#pragma once

#include "Platform/Host/Component.h"

#include <memory>

namespace Casino::Games::LuckySeven {

class LuckySevenScreen;

// The screen's component on a game layer: attaches the table to the layer's document when
// enabled, and lets it go when disabled.
class LuckySevenScreenComponent final : public Platform::Host::Component
{
public:
    [[nodiscard]] LuckySevenScreen* Screen() const { return _screen.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<LuckySevenScreen> _screen;
};

class LuckySevenGame
{
public:
    LuckySevenGame() = delete;
    // Registers the screen for its slug with the game-layer registry (Boot calls it once).
    static void Install();
};

} // namespace Casino::Games::LuckySeven
