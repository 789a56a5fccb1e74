/*
 * Builds coloured meshes for round and rounded shapes: a disc shaded from one side, and strips
 * that blend between two lines of points. A strip's usual path is TopEdge or BottomEdge for the
 * outline, AtDepth for a shifted copy, Fade for the far colour and OpenStrip to join them. Both
 * edges run left to right with Y growing downward, so point i of an edge pairs with point i of its
 * copy. Shapes that cannot be drawn are skipped without a mesh.
 */
#include "Games/Wheels/DressMesh.h"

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
constexpr int kMinStripPoints = 2;
// Mesh indices are 16 bits wide, so larger meshes are refused before the casts could wrap.
constexpr std::size_t kMaxMeshVertices = std::numeric_limits<uint16_t>::max();

Color Blend(const Color& from, const Color& to, float t)
{
    return Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

// The points of one quarter corner, from `fromDeg` to `toDeg` in `steps` equal steps.
void AddCorner(std::vector<Vec2>& points, Vec2 centre, float radius, float fromDeg, float toDeg, int steps)
{
    // Both ends are included, giving steps + 1 points. The callers hold steps to at least
    // MinCornerSteps, since it is a divisor.
    for (int i = 0; i <= steps; ++i) {
        const float a =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
        points.push_back({centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)});
    }
}

// Holds the radius to half the width so the two corners cannot overlap: width 20 and radius 15
// give 10. Zero, negative and NaN radii give square corners.
float CornerRadius(float width, float radius)
{
    if (!(radius > 0)) return 0;
    return std::min(radius, std::max(0.0f, width * kHalf));
}

} // namespace

void DressMesh::RakedDisc(Platform::Ui::MeshGenerationContext& context, Vec2 centre, float radius,
                          int arcCount, float lightDeg, const Color& shade, const Color& lit)
{
    if (!(radius > 0)) return;
    const int m = std::max(arcCount, MinDiscArcs);
    const std::size_t rim = static_cast<std::size_t>(m);
    if (rim + 1 > kMaxMeshVertices) return;
    auto mesh = context.Allocate(rim + 1, rim * 3);
    // An allocation of another size is left unwritten, as the loops below index by the sizes asked
    // for.
    if (mesh.Vertices.size() != rim + 1 || mesh.Indices.size() != rim * 3) return;

    const float light = lightDeg * kDegToRad;
    // The centre takes the even mix, and the rim runs from shade to lit around it.
    mesh.Vertices[0] = {centre, Blend(shade, lit, kHalf)};
    for (std::size_t i = 0; i < rim; ++i) {
        const float theta = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(m);
        // Maps the cosine from -1..1 to 0..1: a rim point toward the light gets 1, one at a right
        // angle 0.5 and the opposite one 0.
        const float facing = (std::cos(theta - light) + 1.0f) * kHalf;
        mesh.Vertices[i + 1] = {{centre.X + radius * std::cos(theta), centre.Y + radius * std::sin(theta)},
                                Blend(shade, lit, facing)};
    }
    for (std::size_t i = 0; i < rim; ++i) {
        mesh.Indices[i * 3] = 0;
        mesh.Indices[i * 3 + 1] = static_cast<uint16_t>(i + 1);
        // The remainder closes the fan: with 24 rim points, the last triangle joins vertex 24 back
        // to vertex 1.
        mesh.Indices[i * 3 + 2] = static_cast<uint16_t>((i + 1) % rim + 1);
    }
}

std::vector<Vec2> DressMesh::TopEdge(float width, float radius, int arcCount)
{
    const int steps = std::max(arcCount, MinCornerSteps);
    const float r = CornerRadius(width, radius);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(2 * (steps + 1)));
    // The first arc climbs from (0, r) to (r, 0), and the second falls from (width - r, 0) to
    // (width, r). The straight top is the gap between them. A zero radius still yields the same
    // number of points, stacked at the two corners.
    AddCorner(points, {r, r}, r, 180.0f, 270.0f, steps);
    AddCorner(points, {width - r, r}, r, 270.0f, 360.0f, steps);
    return points;
}

std::vector<Vec2> DressMesh::BottomEdge(float width, float height, float radius, int arcCount)
{
    const int steps = std::max(arcCount, MinCornerSteps);
    const float r = CornerRadius(width, radius);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(2 * (steps + 1)));
    // The angles fall here, so the line still runs left to right, dipping to the full height
    // between the corners.
    AddCorner(points, {r, height - r}, r, 180.0f, 90.0f, steps);
    AddCorner(points, {width - r, height - r}, r, 90.0f, 0.0f, steps);
    return points;
}

std::vector<Vec2> DressMesh::AtDepth(std::span<const Vec2> points, float depth)
{
    std::vector<Vec2> moved(points.begin(), points.end());
    for (Vec2& p : moved)
        p.Y += depth;
    return moved;
}

void DressMesh::OpenStrip(Platform::Ui::MeshGenerationContext& context, std::span<const Vec2> a,
                          const Color& colourA, std::span<const Vec2> b, const Color& colourB)
{
    const std::size_t k = std::min(a.size(), b.size());
    // Points past the shorter line are ignored. Rejecting fewer than two also keeps k - 1 from
    // wrapping around.
    if (k < static_cast<std::size_t>(kMinStripPoints) || 2 * k > kMaxMeshVertices) return;
    auto mesh = context.Allocate(2 * k, (k - 1) * 6);
    if (mesh.Vertices.size() != 2 * k || mesh.Indices.size() != (k - 1) * 6) return;
    for (std::size_t i = 0; i < k; ++i) {
        mesh.Vertices[2 * i] = {a[i], colourA};
        mesh.Vertices[2 * i + 1] = {b[i], colourB};
    }
    for (std::size_t i = 0; i + 1 < k; ++i) {
        const auto at = [i](std::size_t offset) { return static_cast<uint16_t>(2 * i + offset); };
        uint16_t* tri = &mesh.Indices[i * 6];
        // Even vertices lie on a and odd ones on b. The first quad is triangles 0, 1, 3 and 3, 2,
        // 0; swapping a and b would reverse the winding.
        tri[0] = at(0);
        tri[1] = at(1);
        tri[2] = at(3);
        tri[3] = at(3);
        tri[4] = at(2);
        tri[5] = at(0);
    }
}

Color DressMesh::Fade(const Color& colour, float factor)
{
    const float alpha = colour.A * factor;
    // An alpha that is not finite becomes 0, because clamp would let a NaN through.
    return colour.WithAlpha(std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f);
}

} // namespace Casino::Games::Wheels
