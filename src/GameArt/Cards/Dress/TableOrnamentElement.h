#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>

namespace Casino::Games::Cards::Dress {

// A printed frame laid over a card table's felt: a double rounded frame, a lozenge in each
// corner and a sheen along the top. Palette from its own resolved style: text colour = ink
// (frames, lozenge outlines), background-image tint = lozenge centre, border-top colour =
// lozenge fill, border-right colour = sheen, --ornament-line-width = line width (nothing at 0),
// border-bottom-right radius = sheen line width, border-top-right radius = lozenge size,
// border-top-left radius = corner radius.
class TableOrnamentElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "table-ornament";
    static constexpr std::string_view kTightClass = "table-ornament--tight";

    // The sheen's six strokes, longest and faintest first: half-length fraction and alpha factor.
    // Twelve fine steps: with six, each step showed as a band along the rail.
    static constexpr std::array<float, 12> SheenSpan{1.0f,  0.92f, 0.85f, 0.77f, 0.69f, 0.62f,
                                                     0.54f, 0.47f, 0.39f, 0.31f, 0.24f, 0.16f};
    static constexpr std::array<float, 12> SheenAlpha{0.05f,  0.071f, 0.092f, 0.113f, 0.134f, 0.155f,
                                                      0.175f, 0.196f, 0.217f, 0.238f, 0.259f, 0.28f};
    // Frames and lozenges need a box of this many frame insets in each direction.
    static constexpr float MinInsets = 8.0f;
    static constexpr float InnerFrameGap = 3.0f;  // line widths between the two frames
    static constexpr float InnerFrameRoom = 6.0f; // line widths the box must exceed for it
    static constexpr float InnerFrameAlpha = 0.55f;
    static constexpr float LozengeHalf = 0.62f; // of the lozenge size
    static constexpr float LozengeCore = 0.3f;  // of the lozenge's half-diagonal
    static constexpr float LozengeMinHalf = 1.0f;
    static constexpr float CornerMiddle = 0.2929f; // 1 - 1/sqrt(2): the middle of a rounded corner

    TableOrnamentElement();

    [[nodiscard]] std::string_view TypeName() const override { return "TableOrnamentElement"; }

    // The felt's ornament among its direct children (exact type), its tight class switched to
    // match; else a new one inserted just after the felt's first felt art, or first. Null: null.
    static std::shared_ptr<TableOrnamentElement> In(Platform::Ui::Element* felt, bool tight);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::Cards::Dress
