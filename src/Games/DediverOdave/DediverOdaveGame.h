#pragma once

#include "Platform/Host/Component.h"

#include <memory>

namespace Casino::Games::DediverOdave {

class DediverOdaveScreen;

// The table on its game layer: attached to the layer's document when enabled, gone with it.
class DediverOdaveScreenComponent final : public Platform::Host::Component
{
public:
    [[nodiscard]] DediverOdaveScreen* Screen() const { return _screen.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<DediverOdaveScreen> _screen;
};

class DediverOdaveGame
{
public:
    DediverOdaveGame() = delete;
    // Registers the table for "dediver_odave" with the game-layer registry; Boot calls it once.
    static void Install();
};

} // namespace Casino::Games::DediverOdave
