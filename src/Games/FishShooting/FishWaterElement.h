#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::FishShooting {

// The tank's water: one vertical colour ramp over the content box, the background-image tint
// colour at the top and the text colour at the bottom, as a single four-vertex mesh. Nothing
// when both are clear. Ignores the pointer; repaints on layout and style changes only.
class FishWaterElement : public Platform::Ui::Element
{
public:
    FishWaterElement();
    [[nodiscard]] std::string_view TypeName() const override { return "FishWaterElement"; }

private:
    void Draw(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::FishShooting
