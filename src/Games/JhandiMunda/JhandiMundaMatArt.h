#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::JhandiMunda {

// The play mat behind the dice, painted from its own resolved style: text colour = felt (nothing
// at alpha 0), background-image tint = glow, top border colour = spot, right border colour = rim,
// left border colour = weave, bottom border width = weave width, bottom-right radius = rim width,
// top-left radius = corner radius. It keeps no state; it repaints on size and style changes.
class JhandiMundaMatArt final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kClass = "jm-screen__mat-art";

    static constexpr int GlowLayers = 8;
    static constexpr float GlowReach = 0.98f;
    static constexpr float GlowMix = 0.66f;
    static constexpr float GlowY = 0.3f;
    static constexpr int SpotLayers = 3;
    static constexpr float SpotReach = 0.42f;
    static constexpr float SpotAspect = 0.66f;
    static constexpr float SpotFade = 0.34f;
    static constexpr float SpotTint = 0.2f;
    static constexpr int WeaveLines = 15;
    static constexpr float WeaveLean = 0.42f;
    static constexpr float InnerLineMix = 0.55f;

    JhandiMundaMatArt();

    [[nodiscard]] std::string_view TypeName() const override { return "JhandiMundaMatArt"; }

    // The host's mat among its direct children (exact type), else a new one inserted as the
    // host's first child, drawn behind the rest. Null host gives null.
    static std::shared_ptr<JhandiMundaMatArt> In(Platform::Ui::Element* host);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::JhandiMunda
