#pragma once

#include "Platform/Host/Component.h"

#include <memory>

namespace Casino::Games::AndarBahar {

class AndarBaharScreen;

// The screen's component on a game layer: attaches the table to the layer's document when
// enabled, and lets it go when disabled.
class AndarBaharScreenComponent final : public Platform::Host::Component
{
public:
    [[nodiscard]] AndarBaharScreen* Screen() const { return _screen.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<AndarBaharScreen> _screen;
};

class AndarBaharGame
{
public:
    AndarBaharGame() = delete;
    // Registers the screen for its slug with the game-layer registry (Boot calls it once).
    static void Install();
};

} // namespace Casino::Games::AndarBahar
