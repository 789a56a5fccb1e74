#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::Cases {

// The static vault niche behind the main case. Holds no colour: back wall = text colour (nothing
// is drawn without it), ceiling light = background-image tint, left wall = top border colour,
// right wall and floor glow = right border colour, floor = bottom border colour, rims = left
// border colour; back wall radius = top-left radius, rim width = top-right radius.
// Pointer-transparent.
class VaultAlcoveElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view ArtClass = "cs-screen__alcove";
    static constexpr float WallInset = 0.13f;
    static constexpr float WallFoot = 0.72f;
    static constexpr float FloorTop = 0.72f;
    static constexpr float FloorTopAlpha = 0.35f;
    static constexpr float LowerRimAlpha = 0.4f;

    VaultAlcoveElement();

    [[nodiscard]] std::string_view TypeName() const override { return "VaultAlcoveElement"; }

    // A new alcove as the host's first child; none for a missing host.
    static std::shared_ptr<VaultAlcoveElement> In(Platform::Ui::Element* host);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context) const;
};

} // namespace Casino::Games::Cases
