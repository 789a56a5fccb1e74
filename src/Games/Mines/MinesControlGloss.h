#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::Mines {

// The gloss layer under a control's label: a highlight falling from the top, an optional shade
// rising from the bottom and a highlight line along the top edge. Its palette:
//   text colour              the highlight at the top (none: no highlight)
//   background-image tint    the highlight at its foot (none: it fades out)
//   border-left colour       the bottom shade
//   border-top colour        the top line
//   top-left corner radius   the corner radius
//   ink child border-bottom width   the top line's width
//   ink child border-right width    the bottom shade's height
// The ink child ("mines-gloss__ink") only carries style; it paints nothing itself.
class MinesControlGloss final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "mines-gloss";
    static constexpr std::string_view InkClass = "mines-gloss__ink";
    static constexpr float GlossDrop = 0.58f;
    static constexpr int Bands = 8;

    MinesControlGloss();

    [[nodiscard]] std::string_view TypeName() const override { return "MinesControlGloss"; }

    // The host's gloss: its direct child gloss (given the variant class when it lacks it), or a
    // new one with the variant inserted as the host's first child, under its label. An empty
    // variant adds none, and a variant once added stays. Null for a null host.
    static std::shared_ptr<MinesControlGloss> In(Platform::Ui::Element* host,
                                                 std::string_view variantClass = {});

    void Refresh();

    [[nodiscard]] Platform::Ui::Element& Ink() const { return *_ink; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    std::shared_ptr<Platform::Ui::Element> _ink;
};

} // namespace Casino::Games::Mines
