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
//
// A tall rail is drawn by four children instead of itself: the top band, the bottom band and the
// two straight runs between them, each a raster of its own that meets the next on a whole pixel
// row, so the pixels are those of one raster. A felt a table resizes (its dock grows or shrinks)
// then draws only the two thin runs again: the bands keep their rasters, where one raster of
// the felt's whole size was drawn again, and the lit rail's fade repaints a few thin strips.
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
    // Past the corner ring's reach (inset, corner radius, ring, a stroke), the band ends this many
    // px further in: the anti-aliased edge of the ring stays inside it.
    static constexpr float SeamMarginPx = 2.0f;
    // A rail shorter than this is one raster: its bands would be most of it.
    static constexpr float PartsMinHeight = 256.0f;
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
    // Draws the rail as one raster however tall (the way a short one always is).
    void SetWhole(bool whole);
    // Whether the four children draw the rail now (the last paint's answer).
    [[nodiscard]] bool DrawnInParts() const { return _inParts; }

    // The part of the rail a child draws.
    enum class Part
    {
        Whole,
        Top,
        Bottom,
        Left,
        Right
    };
    // Records that part of the rail into `context`, whose element lies `offset` (px) from this
    // rail's top-left corner; nothing when the rail is not drawn in parts now (Whole aside).
    void PaintPart(Platform::Ui::MeshGenerationContext& context, Part part, Platform::Ui::Vec2 offset) const;

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
    // Whether the rail's content box sits on whole pixels and is tall enough for two bands, and
    // where the bands end (rail-local px).
    [[nodiscard]] bool Splits(float& seamTop, float& seamBottom) const;

    std::array<std::shared_ptr<Platform::Ui::Element>, 4> _parts;
    bool _whole = false;
    bool _inParts = false;
};

} // namespace Casino::Games::Shared
