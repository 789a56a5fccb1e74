#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::FishShooting {

// The tank's still backdrop over the water: light shafts, the surface ripples, caustic glints,
// the sand bed, weed, coral, bubbles and the player's cannon on its mount. Every colour and the
// line width come from the resolved style:
// - text colour: the sand bed;
// - background-image tint colour: shafts, ripples, caustics, bubbles and the cannon's highlight;
// - border-top colour: weed and coral; border-left colour: the cannon; border-right colour: the
//   muzzle ring;
// - border-bottom width: the line width W (1 when 0).
// A layer whose colour is clear is skipped; nothing at all when the bed, tint and cannon colours
// are all clear. Ignores the pointer.
class FishTankArt : public Platform::Ui::Element
{
public:
    // The sand bed's height as a share of the box height.
    static constexpr float kBedShare = 0.13f;
    static constexpr float kShaftAlphaShare = 0.33f;

    FishTankArt();
    [[nodiscard]] std::string_view TypeName() const override { return "FishTankArt"; }

private:
    void Draw(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::FishShooting
