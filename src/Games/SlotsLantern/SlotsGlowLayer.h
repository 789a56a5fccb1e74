#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <functional>
#include <string_view>

namespace Casino::Games::SlotsLantern {

// A part of a lit layer as a child of its own over the layer's whole box, so the renderer keeps
// its raster apart from the layer's. A large glow is drawn once at full strength and shown at a
// share of it through the child's opacity, so a beat that only brightens or dims it draws no
// raster; a part that brightens with the clock (a rail of bulbs) is shown whole and drawn again
// alone. The owner adds it after its own drawing (it lies over it) and marks it for repaint when
// the owner repaints: a drawing that comes out the same keeps its raster.
class SlotsGlowLayer final : public Platform::Ui::Element
{
public:
    // Paints the part (a glow at full strength) in the owner's coordinates.
    using Draw = std::function<void(Platform::Ui::Painter2D&)>;

    explicit SlotsGlowLayer(Draw draw);
    [[nodiscard]] std::string_view TypeName() const override { return "SlotsGlowLayer"; }

    // The share of full strength to show, brought into 0..1 (0 and anything not a number hide it).
    void Show(float level);
    // A flare's level, hidden once the flare is all but out.
    void ShowFlare(float flare) { Show(flare > FlareOut ? flare : 0.0f); }
    static constexpr float FlareOut = 0.01f;
    [[nodiscard]] float Level() const { return _level; }
    // The part as the owner draws it, in the owner's coordinates.
    [[nodiscard]] Platform::Ui::DrawList Drawing(Platform::Ui::Element& owner) const;

private:
    Draw _draw;
    float _level = 0;
};

} // namespace Casino::Games::SlotsLantern
