#pragma once

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <span>
#include <vector>

namespace Casino::Games::Wheels {

// Coloured triangle meshes for the wheel-show dress: the hub's raked disc, and the rounded edges
// and strips of its gloss (drawn by Client::Feel::GlossPainter through DepthMesh). Colours
// interpolate across each triangle, which makes the fades.
class DressMesh
{
public:
    static constexpr int MinDiscArcs = 8;
    static constexpr int MinCornerSteps = Client::Feel::DepthMesh::MinEdgeSteps;

    // A fan of max(arcCount, 8) triangles: the rim fully lit facing lightDeg and fully shaded
    // opposite, the centre halfway. Nothing for a radius of 0 or less.
    static void RakedDisc(Platform::Ui::MeshGenerationContext& context, Platform::Ui::Vec2 centre,
                          float radius, int arcCount, float lightDeg, const Platform::Ui::Color& shade,
                          const Platform::Ui::Color& lit);
    // DepthMesh's gloss edges and strip under the wheel art's names, on a box at the origin.
    // The top edge of a box of that width with both top corners rounded by radius (limited to
    // 0..width/2): 2 x (max(arcCount, 2) + 1) points, left to right.
    [[nodiscard]] static std::vector<Platform::Ui::Vec2> TopEdge(float width, float radius, int arcCount);
    // The bottom edge likewise, left to right.
    [[nodiscard]] static std::vector<Platform::Ui::Vec2> BottomEdge(float width, float height, float radius,
                                                                    int arcCount);
    // The points moved down by depth (up when negative).
    [[nodiscard]] static std::vector<Platform::Ui::Vec2> AtDepth(std::span<const Platform::Ui::Vec2> points,
                                                                 float depth);
    // A band of triangles between two polylines, a in colourA and b in colourB; nothing when the
    // shorter has fewer than 2 points.
    static void OpenStrip(Platform::Ui::MeshGenerationContext& context, std::span<const Platform::Ui::Vec2> a,
                          const Platform::Ui::Color& colourA, std::span<const Platform::Ui::Vec2> b,
                          const Platform::Ui::Color& colourB);
    // The colour with its alpha multiplied by factor and held within 0..1.
    [[nodiscard]] static Platform::Ui::Color Fade(const Platform::Ui::Color& colour, float factor);
};

} // namespace Casino::Games::Wheels
