#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <span>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::DragonTower {

// The route of the climb: a line with a halo through the egg tiles picked so far, a dot on each,
// and a crack above the last dot when the bet was lost.
// Palette: text = line, dots and crack; background-tint = halo; border-bottom width = line width
// a; border-top width = halo margin b each side of the line; top-left radius = dot radius r. Its
// widths are borders, so its sheet keeps its border colours transparent. Repaints on every size
// change, style resolution and new route.
class TowerSpineElement final : public Platform::Ui::Element
{
public:
    static constexpr std::size_t RouteRoom = 16; // one point per row of the tallest tower

    TowerSpineElement();

    [[nodiscard]] std::string_view TypeName() const override { return "TowerSpineElement"; }

    // The points in climbing order, in the spine's local coordinates, copied (an empty span is
    // none); broken ends the route in a crack.
    void SetRoute(std::span<const Platform::Ui::Vec2> points, bool broken);
    [[nodiscard]] std::span<const Platform::Ui::Vec2> Route() const { return _points; }
    [[nodiscard]] bool Broken() const { return _broken; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    std::vector<Platform::Ui::Vec2> _points;
    bool _broken = false;
};

} // namespace Casino::Games::DragonTower
