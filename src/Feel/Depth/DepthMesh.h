#pragma once

#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

namespace Casino::Client::Feel {

// The soft-effect toolkit: coloured triangles written straight into an element's mesh, so that
// colour can vary per vertex and fade to transparent (shadows, glows, ramps, scrims, gloss).
// Everything depends only on its arguments. Points are element-local pixels, y down.
class DepthMesh
{
public:
    using Color = Platform::Ui::Color;
    using Rect = Platform::Ui::Rect;
    using Vec2 = Platform::Ui::Vec2;
    using Context = Platform::Ui::MeshGenerationContext;

    DepthMesh() = delete;

    // A colour at or below this alpha is empty: it draws nothing and switches its part off.
    static constexpr float EmptyAlpha = 0.001f;
    static constexpr int RoundedSegments = 8; // per corner of a rounded outline
    static constexpr int MinEdgeSteps = 2;    // per corner of a rounded top or bottom edge
    static constexpr int RingSegments = 24;   // per ring of a bloom or radial ramp
    // Rings of a bloom and of a radial ramp: radius fractions and their alpha (or mix) fractions.
    static constexpr std::array<float, 4> BloomStopR{0.0f, 0.34f, 0.66f, 1.0f};
    static constexpr std::array<float, 4> BloomStopA{1.0f, 0.52f, 0.17f, 0.0f};
    // Where a feathered rim stands at its middle ring and how much alpha it keeps there.
    static constexpr float FeatherMidReach = 0.45f;
    static constexpr float FeatherMidAlpha = 0.38f;

    // The colour with its alpha multiplied by factor, clamped to 0..1.
    [[nodiscard]] static Color Fade(const Color& colour, float factor);
    [[nodiscard]] static bool IsEmpty(const Color& colour);
    // The first candidate that is not empty; false and transparent black when none is.
    [[nodiscard]] static bool FirstResolved(Color& out, std::span<const Color> candidates);
    [[nodiscard]] static bool FirstResolved(Color& out, std::initializer_list<Color> candidates);

    // A rounded outline, 4 * (segments + 1) points clockwise on screen from the left end of the
    // top-left arc. arcRadius = cornerInset gives the rounded rectangle; cornerInset + k grows it by k.
    [[nodiscard]] static std::vector<Vec2> Outline(const Rect& r, float cornerInset, float arcRadius,
                                                   int cornerSegments);
    [[nodiscard]] static std::vector<Vec2> Outline(float x, float y, float width, float height,
                                                   float cornerInset, float arcRadius, int cornerSegments);
    // The rounded rectangle with its own radius per corner (top-left, top-right, bottom-right,
    // bottom-left, each fitted to r as PainterShapes fits them), in the same order.
    [[nodiscard]] static std::vector<Vec2> Outline(const Rect& r, const std::array<float, 4>& radii,
                                                   int cornerSegments);
    // The top edge of box with both top corners rounded by radius (held to 0..width / 2):
    // 2 x (max(arcCount, MinEdgeSteps) + 1) points, left to right.
    [[nodiscard]] static std::vector<Vec2> TopEdge(const Rect& box, float radius, int arcCount);
    // The bottom edge likewise, left to right.
    [[nodiscard]] static std::vector<Vec2> BottomEdge(const Rect& box, float radius, int arcCount);
    // The points moved down by depth (up when negative).
    [[nodiscard]] static std::vector<Vec2> AtDepth(std::span<const Vec2> points, float depth);
    // segments points (at least 3) round the ellipse, starting at angle 0.
    [[nodiscard]] static std::vector<Vec2> Ellipse(Vec2 centre, float rx, float ry, int segments);

    // A filled polygon shaded from the hub to the ring (n + 1 vertices, n triangles).
    static void Fan(Context& context, std::span<const Vec2> ring, Vec2 hub, const Color& hubColour,
                    const Color& ringColour);
    // A closed band between two rings (2n vertices, 2n triangles, n the smaller point count).
    static void Strip(Context& context, std::span<const Vec2> inner, const Color& innerColour,
                      std::span<const Vec2> outer, const Color& outerColour);
    // An open band between two polylines, a in colourA and b in colourB (2k vertices, k the
    // shorter's count); nothing when the shorter has fewer than 2 points.
    static void OpenStrip(Context& context, std::span<const Vec2> a, const Color& colourA,
                          std::span<const Vec2> b, const Color& colourB);
    static void FillRounded(Context& context, const Rect& r, float radius, const Color& colour);
    // A rounded rectangle whose rim falls from full alpha at the core's edge to nothing at reach.
    static void FeatheredRounded(Context& context, const Rect& core, float radius, float reach,
                                 const Color& colour, bool fillCore);
    // A soft elliptical glow, full at the centre and gone at the radii.
    static void Bloom(Context& context, Vec2 centre, float rx, float ry, const Color& core);
    // One quad: from at the top (vertical) or left edge, to at the other.
    static void LinearRamp(Context& context, const Rect& r, const Color& from, const Color& to,
                           bool vertical);
    static void LinearRamp(Context& context, bool vertical, const Rect& r, const Color& from,
                           const Color& to);
    // From at the focus (fractions of r) to `to` at r's farthest corner; drawn beyond r too, so
    // the caller clips.
    static void RadialRamp(Context& context, const Rect& r, Vec2 focus01, const Color& from, const Color& to);
};

} // namespace Casino::Client::Feel
