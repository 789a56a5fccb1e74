#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::Crash {

// The bezel around the plot, in at most eleven shaded quads: a body from the text colour (top)
// to the background-image tint (bottom); lip lights along the top and bottom edges in the
// border-top and border-bottom colours (border-top-right radius = lip size); a glow frame in
// the border-right colour hugging the inner plot area (border-bottom-left radius = thickness);
// and light bands in the border-left colour round it (border-bottom-right radius = thickness).
// The inner area is inset by the parent's padding, side by side, or else by the
// border-top-left radius.
class CrashCabinetElement final : public Platform::Ui::Element
{
public:
    static constexpr float LipFalloff = 3.0f;
    static constexpr float FootLight = 0.16f;

    CrashCabinetElement();

    [[nodiscard]] std::string_view TypeName() const override { return "CrashCabinetElement"; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::Crash
