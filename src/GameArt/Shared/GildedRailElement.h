#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>

namespace Casino::Games::Shared {

// The patti tables' gilded rail on the felt: an outer and an inner rounded line, a corner ring
// and a diamond inlay in each corner, and a sheen along the top band (bowing toward the felt); lit ("is-lit")
// while a settled hand shows. Palette from its own resolved style: text colour = outer rail and diamonds
// (nothing at alpha 0), border-top colour = inner rail and corner rings, background-image tint
// = sheen, --rail-stroke-width = stroke width (nothing at 0), border-top-left radius = corner
// radius, border-bottom-right radius = band (inset beside the gap), border-bottom-left radius =
// gap between the rails.
class GildedRailElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "patti-gild";
    static constexpr std::string_view kLitClass = "is-lit";
    static constexpr float MotifSweep = 0.55f;
    static constexpr float MotifReach = 2.2f;
    static constexpr float MotifSize = 0.9f;
    static constexpr float SheenLeft = 0.22f;
    static constexpr float SheenRight = 0.78f;
    // How far (in bands) the sheen's middle bows toward the felt from its ends.
    static constexpr float SheenBow = 0.35f;
    static constexpr float MinField = 96.0f;
    // Corners top-left, top-right, bottom-right, bottom-left: their outward diagonals.
    static constexpr std::array<Platform::Ui::Vec2, 4> CornerDiagonal{
        Platform::Ui::Vec2{-1, -1}, Platform::Ui::Vec2{1, -1}, Platform::Ui::Vec2{1, 1},
        Platform::Ui::Vec2{-1, 1}};

    GildedRailElement();

    [[nodiscard]] std::string_view TypeName() const override { return "GildedRailElement"; }

    // The felt's rail (its first child of exactly this type), else a new one inserted at 1 when
    // the felt's first child is exactly the felt art, else at 0. Null felt gives null.
    static std::shared_ptr<GildedRailElement> In(Platform::Ui::Element* felt);

    void SetLit(bool on);
    [[nodiscard]] bool Lit() const;

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::Shared
