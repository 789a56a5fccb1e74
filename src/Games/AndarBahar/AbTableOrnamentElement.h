#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::AndarBahar {

// The printed pattern of the Andar Bahar felt: an outer and an inner frame with an inlay, a crest
// hanging from the top edge, a double lozenge in the middle and a pip at each side. Geometry in
// fractions of the content box; palette and sizes from its own resolved style: text colour = ink,
// background-image tint = accent (the ink where transparent), border-top colour = shadow line,
// border-bottom width = line width (nothing at 0), corner radii: top-left = frame radius,
// bottom-right = outer inset, bottom-left = gap between the frames.
class AbTableOrnamentElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "ab__ornament";

    static constexpr float InlayGap = 0.45f;
    static constexpr float CrestCx = 0.5f, CrestCy = 0.03f, CrestR = 0.135f;
    static constexpr float MarkCx = 0.5f, MarkCy = 0.56f, MarkRx = 0.15f, MarkRy = 0.17f;
    static constexpr float MarkInner = 0.46f;
    static constexpr float PipX = 0.115f, PipY = 0.56f, PipR = 0.016f;
    static constexpr float HighlightAlpha = 0.7f;
    static constexpr float MarkAlpha = 0.55f;
    static constexpr float MarkFill = 0.16f;
    static constexpr float OuterFrameAlpha = 0.35f;
    // The inner frames need this many line widths of room besides the two insets.
    static constexpr float InnerRoomLines = 4.0f;

    AbTableOrnamentElement();

    [[nodiscard]] std::string_view TypeName() const override { return "AbTableOrnamentElement"; }

    // The felt's ornament (a direct child of exactly this type), else a new one: second when the
    // felt's first child is its felt art, else first. Null for a null felt.
    static std::shared_ptr<AbTableOrnamentElement> In(Platform::Ui::Element* felt);

private:
    void Draw(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::AndarBahar
