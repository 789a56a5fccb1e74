#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::Crash {

// The sky behind the plot, in at most three full-width quads: the text colour at the top shading
// to the background-image tint at the bottom, and a two-layer horizon glow rising from the bottom
// edge in the border-bottom colour.
class CrashSkyElement final : public Platform::Ui::Element
{
public:
    static constexpr float GlowReach = 0.45f;
    static constexpr float GlowReachWide = 0.88f;
    static constexpr float GlowWideAlpha = 0.45f;

    CrashSkyElement();

    [[nodiscard]] std::string_view TypeName() const override { return "CrashSkyElement"; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::Crash
