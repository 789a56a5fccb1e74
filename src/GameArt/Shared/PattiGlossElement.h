#pragma once

#include "GameArt/Table/HostOverlay.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <span>
#include <string_view>

namespace Casino::Games::Shared {

// The patti tables' button gloss, clipped to the host's rounded corners: a sheen fading down
// from the top, a glow rising from the bottom and a thin top edge line. Palette and depths from
// its own resolved style: text colour = top sheen, padding-top = its depth; border-bottom
// colour = bottom glow, padding-bottom = its height; border-top colour = top edge line,
// padding-left = its thickness. An invisible colour (alpha 0) or a depth of 0 leaves a band out.
class PattiGlossElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "ctrl-gloss";
    static constexpr std::string_view kCtaClass = "ctrl-gloss--cta";

    explicit PattiGlossElement(bool cta = false);

    [[nodiscard]] std::string_view TypeName() const override { return "PattiGlossElement"; }

    // None for no host or a text element showing text. The host's existing gloss (exact type)
    // gets its cta class matched; else a new one is attached.
    static std::shared_ptr<PattiGlossElement> In(Platform::Ui::Element* host, bool cta = false);
    // For each name, In on the first element under root with that name; misses are skipped.
    static void All(Platform::Ui::Element* root, bool cta, std::span<const std::string_view> names);

    // Moves the gloss onto host (a new host only), just after its leading gradient layers.
    void Attach(Platform::Ui::Element& host);
    [[nodiscard]] Platform::Ui::Element* Host() const { return _host.Host(); }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    Table::HostOverlay _host;
};

} // namespace Casino::Games::Shared
