#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::HorseRacing {

// One lane of the turf in unit coordinates over the content box, coloured by its resolved style:
// text colour the turf (transparent draws nothing), background tint the mown stripes and light
// bands (else the turf at 60% alpha), left border the starting stalls, top border the running
// rail, right border the winning post (and with it its glow and pole), bottom border the lamp
// glow; a border colour that does not show leaves its part out. The top lane carries the post's
// pole and pennant. Ignores the pointer; repaints on a style resolution and a resize of a whole pixel.
class HorseTurfArt final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "hr__turf";

    HorseTurfArt();

    [[nodiscard]] std::string_view TypeName() const override { return "HorseTurfArt"; }

    // Set when the lane is built, before the first paint: setting it does not repaint.
    [[nodiscard]] bool TopLane() const { return _topLane; }
    void SetTopLane(bool topLane) { _topLane = topLane; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    bool _topLane = false;
    Platform::Ui::Vec2 _lastSize{0, 0};
};

} // namespace Casino::Games::HorseRacing
