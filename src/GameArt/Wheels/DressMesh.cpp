/*
 * Builds the mesh pieces for the wheel dressing. RakedDisc writes its own triangle fan, shaded as
 * if lit from one side, while the edge, depth and strip calls pass to DepthMesh using a box that
 * starts at the origin. Fade scales a colour's alpha for use with them.
 */
#include "GameArt/Wheels/DressMesh.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Casino::Games::Wheels {

using Platform::Ui::Color;
using Platform::Ui::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kHalf = 0.5f;
constexpr std::size_t kMaxMeshVertices = std::numeric_limits<uint16_t>::max();

Color Blend(const Color& from, const Color& to, float t)
{
    return Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

} // namespace

void DressMesh::RakedDisc(Platform::Ui::MeshGenerationContext& context, Vec2 centre, float radius,
                          int arcCount, float lightDeg, const Color& shade, const Color& lit)
{
    if (!(radius > 0)) return;
    const int m = std::max(arcCount, MinDiscArcs);
    const std::size_t rim = static_cast<std::size_t>(m);
    // Indices are 16 bits wide, so a disc with too many vertices is not drawn rather than having
    // its indices wrap.
    if (rim + 1 > kMaxMeshVertices) return;
    auto mesh = context.Allocate(rim + 1, rim * 3);
    // Both spans are checked before any write, since the loops below index them without further
    // tests.
    if (mesh.Vertices.size() != rim + 1 || mesh.Indices.size() != rim * 3) return;

    const float light = lightDeg * kDegToRad;
    mesh.Vertices[0] = {centre, Blend(shade, lit, kHalf)};
    for (std::size_t i = 0; i < rim; ++i) {
        const float theta = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(m);
        // Turns the angle to the light into a share from 0 to 1: the rim point facing the light
        // gets 1 and the full lit colour, the opposite point 0 and the shade, and points at right
        // angles 0.5, the same mix as the centre.
        const float facing = (std::cos(theta - light) + 1.0f) * kHalf;
        mesh.Vertices[i + 1] = {{centre.X + radius * std::cos(theta), centre.Y + radius * std::sin(theta)},
                                Blend(shade, lit, facing)};
    }
    for (std::size_t i = 0; i < rim; ++i) {
        mesh.Indices[i * 3] = 0;
        mesh.Indices[i * 3 + 1] = static_cast<uint16_t>(i + 1);
        // The modulo closes the fan: with 8 rim points the last triangle joins vertex 8 back to
        // vertex 1. Vertex 0 is the centre, hence the + 1.
        mesh.Indices[i * 3 + 2] = static_cast<uint16_t>((i + 1) % rim + 1);
    }
}

std::vector<Vec2> DressMesh::TopEdge(float width, float radius, int arcCount)
{
    return Client::Feel::DepthMesh::TopEdge({0, 0, width, 0}, radius, arcCount);
}

std::vector<Vec2> DressMesh::BottomEdge(float width, float height, float radius, int arcCount)
{
    return Client::Feel::DepthMesh::BottomEdge({0, 0, width, height}, radius, arcCount);
}

std::vector<Vec2> DressMesh::AtDepth(std::span<const Vec2> points, float depth)
{
    return Client::Feel::DepthMesh::AtDepth(points, depth);
}

void DressMesh::OpenStrip(Platform::Ui::MeshGenerationContext& context, std::span<const Vec2> a,
                          const Color& colourA, std::span<const Vec2> b, const Color& colourB)
{
    Client::Feel::DepthMesh::OpenStrip(context, a, colourA, b, colourB);
}

Color DressMesh::Fade(const Color& colour, float factor)
{
    // An alpha of 0.8 with a factor of 0.5 gives 0.4. A product that is not finite becomes fully
    // transparent, as clamp alone would let NaN through.
    const float alpha = colour.A * factor;
    return colour.WithAlpha(std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f);
}

} // namespace Casino::Games::Wheels
