#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::Wheels {

// The gloss over a wheel-show bet button (not the shared controls' gloss of the presentation
// kit): a sheen fading down from the top edge and a glow fading up from the bottom edge, both
// following the host's rounded corners. It covers its host. Palette, from its own resolved
// style: text colour = sheen, tint = glow; the corner radii come from the host.
class ControlGloss final : public Platform::Ui::Element
{
public:
    static constexpr int CornerArcs = 8;
    static constexpr float SheenDepth = 0.52f;
    static constexpr float GlowHeight = 0.3f;

    ControlGloss();

    [[nodiscard]] std::string_view TypeName() const override { return "ControlGloss"; }

    // The host's first child that is exactly this gloss, else a new one (classed className when
    // not empty) that remembers the host, inserted as its first child. Null host gives null.
    static ControlGloss* In(Platform::Ui::Element* host, std::string_view className);

    [[nodiscard]] Platform::Ui::Element* Host() const { return _host.lock().get(); }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    std::weak_ptr<Platform::Ui::Element> _host;
};

} // namespace Casino::Games::Wheels
