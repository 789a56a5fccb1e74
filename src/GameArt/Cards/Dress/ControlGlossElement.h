#pragma once

#include "GameArt/Table/HostOverlay.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::Cards::Dress {

// A gloss over a card table's control, following its rounded corners: a sheen fading down from
// the top, a shade rising at the bottom and a line at each edge. Palette from its own resolved
// style: text colour = top sheen, background-image tint = bottom shade, border-top colour = top
// line, border-bottom colour = bottom line, --gloss-line-width = height of both lines. An
// empty colour (alpha 0.001 or less) leaves its band out. Its border widths stay 0 (PaintedArt.h).
class ControlGlossElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "gloss";
    static constexpr std::string_view kSoftClass = "gloss--soft";
    static constexpr float SheenDepth = 0.52f; // of the height
    static constexpr float ShadeDepth = 0.34f; // of the height

    ControlGlossElement();

    [[nodiscard]] std::string_view TypeName() const override { return "ControlGlossElement"; }

    // The host's gloss among its direct children (exact type), its soft class switched to match;
    // else a new one attached to host. Null host gives null.
    static std::shared_ptr<ControlGlossElement> In(Platform::Ui::Element* host, bool soft);
    // In on every element of root's tree that carries className; nothing for a null root or an
    // empty class name.
    static void All(Platform::Ui::Element* root, std::string_view className, bool soft);

    // Moves the gloss onto host (a new host only), just after its leading gradient layers.
    void Attach(Platform::Ui::Element& host);
    [[nodiscard]] Platform::Ui::Element* Host() const { return _overlay.Host(); }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    Table::HostOverlay _overlay;
};

} // namespace Casino::Games::Cards::Dress
