#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::SicBo {

// The ring of the dice basin, painted in its own resolved style: text colour = outer ring, top
// border colour = inner ring and its 16 ticks, background tint = fill, bottom border width = line
// width (at least 1). A colour with no alpha leaves its layer out. Takes no pointer input.
class SbBasinElement final : public Platform::Ui::Element
{
public:
    static constexpr int kTicks = 16;
    static constexpr float kRadiusX = 0.47f;
    static constexpr float kRadiusY = 0.42f;
    static constexpr float kCentreY = 0.44f;
    static constexpr float kFillShare = 0.92f;
    static constexpr float kInnerShare = 0.78f;
    static constexpr float kTickOuterShare = 0.89f;
    // A quarter ellipse as a cubic: control points this share of the radius along the tangents.
    static constexpr float kKappa = 0.5523f;

    SbBasinElement();
    [[nodiscard]] std::string_view TypeName() const override { return "SbBasinElement"; }

    // One closed path of four cubic quarters from the top, clockwise.
    static void Ellipse(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float rx, float ry);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context) const;
};

} // namespace Casino::Games::SicBo
