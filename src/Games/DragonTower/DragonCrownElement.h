#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::DragonTower {

// The dragon over the tower: a bat wing, a spined mound, a horned head with an open jaw and
// teeth, an eye with a slit pupil and two plumes of breath, over a soft glow and a ground strip.
// Palette (its resolved style): background-tint = body (and the pupil), text = line work,
// border-top = fire (glow and breath), border-right = mouth and teeth, border-bottom = eye,
// border-left = ground, border-top-left radius = line weight (at least 1). Still art: it
// repaints on a style resolution and once its size moved by a whole unit.
class DragonCrownElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view ClassName = "dragontower-screen__crown-art";
    static constexpr int Spines = 3;
    static constexpr int Teeth = 5;

    DragonCrownElement();

    [[nodiscard]] std::string_view TypeName() const override { return "DragonCrownElement"; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    Platform::Ui::Vec2 _lastSize{0, 0};
};

} // namespace Casino::Games::DragonTower
