#pragma once

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <array>
#include <cstdint>
#include <span>

namespace Casino::Client::Feel {

enum class GlossEdge : uint8_t
{
    Top,
    Bottom
};

// One band of a gloss: Depth pixels in from its edge, in its colour at the edge. A fading band
// runs to nothing at its depth; a solid one keeps its colour.
struct GlossBand
{
    GlossEdge Edge = GlossEdge::Top;
    float Depth = 0;
    Platform::Ui::Color Colour;
    bool Fades = true;
};

// How the bands keep inside the box's rounded corners (the toolkit clips an element's children,
// never its own painting).
enum class GlossCorners : uint8_t
{
    // Each band cut to the rounded box on its own; a plain ramp when no corner is rounded.
    CutEachBand,
    // Plain ramps for every band, then clipped together to the rounded box.
    ClipTogether,
    // Each band hangs from the rounded top or bottom edge, its far side following the same curve
    // and at least as deep as the rounding. The top takes the larger top radius, the bottom the
    // larger bottom one.
    HangFromEdge,
};

struct GlossShape
{
    Platform::Ui::Rect Box;
    // Top-left, top-right, bottom-right, bottom-left; each fitted to the box.
    std::array<float, 4> Radii{};
    GlossCorners Corners = GlossCorners::CutEachBand;
    // A band whose colour has no more alpha than this is left out.
    float EmptyAlpha = 0;
    int CornerSegments = DepthMesh::RoundedSegments;
};

// The painter behind every gloss over a control (the presentation kit's, the card tables', the
// wheel show's and the patti tables'): bands of colour fading from the top and bottom edges,
// kept to the host's rounded corners. The glosses differ only in what they hand it: their box,
// the bands they read from their own style, the corners and how the bands keep to them.
class GlossPainter
{
public:
    GlossPainter() = delete;

    // The style's four corner radii in GlossShape's order.
    [[nodiscard]] static std::array<float, 4> RadiiOf(const Platform::Ui::ResolvedStyle& style);
    // The palette of the "ctrl-gloss" glosses, each depth held to 0..height: text colour =
    // sheen (padding-top deep, fading down), border-bottom colour = shade (padding-bottom high,
    // fading up; held below the sheen when shadeClearsSheen), border-top colour = a solid top
    // line (padding-left thick).
    [[nodiscard]] static std::array<GlossBand, 3> PaddedBands(const Platform::Ui::ResolvedStyle& style,
                                                              float height, bool shadeClearsSheen);

    // The bands in order, one mesh each (clipped together, as many as the clip writes). Bands
    // with no depth or an empty colour are left out.
    static void Paint(Platform::Ui::MeshGenerationContext& context, const GlossShape& shape,
                      std::span<const GlossBand> bands);
};

} // namespace Casino::Client::Feel
