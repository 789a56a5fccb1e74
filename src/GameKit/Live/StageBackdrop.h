#pragma once

#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::Live {

// The painted backdrop behind each game screen: a vertical colour wash, a soft pool of light and
// shaded edges, in the colours its style gives it (background: wash top; background-image tint:
// wash bottom; colour: the pool; bottom border colour: the edges). It fills its parent and
// ignores pointer input.
class StageBackdrop : public Platform::Ui::Element
{
public:
    // The centre of the pool as fractions of the width and height.
    static constexpr float kPoolFocusX = 0.5f;
    static constexpr float kPoolFocusY = 0.62f;
    // Fractions of the smaller side: the pool's radius and the edge bands' width.
    static constexpr float kPoolRadius = 0.62f;
    static constexpr float kEdgeBand = 0.22f;

    StageBackdrop();

    [[nodiscard]] std::string_view TypeName() const override { return "StageBackdrop"; }

    // The square the pool's radial ramp spans in a w x h box: side 2 x 0.62 x the smaller side,
    // centred on the focus. Its rings reach past it and are cut at the box.
    [[nodiscard]] static Platform::Ui::Rect PoolSquare(float w, float h);

    // The drawing for a w x h box in these colours: wash, pool, edges.
    static void Draw(Platform::Ui::MeshGenerationContext& context, float w, float h, Platform::Ui::Color top,
                     Platform::Ui::Color bottom, Platform::Ui::Color pool, Platform::Ui::Color edge);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::Live
