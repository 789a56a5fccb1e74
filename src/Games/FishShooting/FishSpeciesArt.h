#pragma once

#include "Games/FishShooting/FishArt.h"
#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
class GeometryChangedEvent;
} // namespace Platform::Ui

namespace Casino::Games::FishShooting {

// One fish species as vector art filling the content box, facing right unless FacingLeft. The
// body is the resolved text colour; fins, stripes and marks the background-image tint colour,
// or the body at 45 % of its alpha without one. A clear body draws nothing. Ignores the pointer
// (a tap reaches the tile beneath); still: the tank moves and sizes it.
class FishSpeciesArt : public Platform::Ui::Element
{
public:
    // The detail colour without a tint: the body at this share of its alpha.
    static constexpr float kDetailAlphaShare = 0.45f;
    // The base stroke width: this share of the shorter side, never below kMinStrokePx.
    static constexpr float kStrokeShare = 0.055f;
    static constexpr float kMinStrokePx = 1.0f;
    // Layout changes smaller than this in both sides do not repaint.
    static constexpr float kRepaintStepPx = 1.0f;

    FishSpeciesArt(FishSpecies species, bool facingLeft);
    [[nodiscard]] std::string_view TypeName() const override { return "FishSpeciesArt"; }

    [[nodiscard]] FishSpecies Species() const { return _species; }
    [[nodiscard]] bool FacingLeft() const { return _facingLeft; }

    // "fs-fish--clownfish" ... "fs-fish--kraken"; "fs-fish--unknown" for any other value.
    [[nodiscard]] static std::string_view ClassFor(FishSpecies species);
    // The species of a wire key; Unknown for an empty or unlisted key.
    [[nodiscard]] static FishSpecies SpeciesFor(std::string_view key);

private:
    void OnGeometry(const Platform::Ui::GeometryChangedEvent& e);
    void Draw(Platform::Ui::MeshGenerationContext& context);

    FishSpecies _species = FishSpecies::Unknown;
    float _lastWidth = 0;
    float _lastHeight = 0;
    bool _facingLeft = false;
};

} // namespace Casino::Games::FishShooting
