/*
 * Cuts the triangles of a recorded draw list to a convex outline and writes what is left into a
 * target context. Into trims each triangle against one outline edge after another, blending
 * position and colour where a side crosses, and passes the remaining polygon to Writer. Writer
 * splits polygons back into triangles and gathers them into batches. The outline must really be
 * convex, as this isn't checked.
 */
#include "Feel/Depth/MeshClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Color;
using Platform::Ui::MeshVertex;
using Platform::Ui::Vec2;

// Outline edges shorter than this carry no direction (square corners repeat their points).
constexpr float kMinEdge = 1e-4f;
constexpr std::size_t kMaxVertices = std::numeric_limits<uint16_t>::max();

// Twice the signed area of triangle a, b, p: 0 on the line through a and b, with opposite signs on
// its two sides.
float Cross(Vec2 a, Vec2 b, Vec2 p)
{
    return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
}

MeshVertex Between(const MeshVertex& a, const MeshVertex& b, float t)
{
    return {a.Position + (b.Position - a.Position) * t, Color::Lerp(a.Tint, b.Tint, t)};
}

// Collects clipped polygons and writes them in meshes small enough for 16-bit indices.
class Writer
{
public:
    explicit Writer(Platform::Ui::MeshGenerationContext& target) : _target(target) {}
    // Writes the last, partly filled batch, so target must outlive the Writer.
    ~Writer() { Flush(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Polygon(const std::vector<MeshVertex>& polygon)
    {
        if (polygon.size() < 3) return;
        // Flushing before the insert keeps a polygon's vertices in one mesh, as its indices count
        // from that mesh's start.
        if (_vertices.size() + polygon.size() > kMaxVertices) Flush();
        const auto base = static_cast<uint16_t>(_vertices.size());
        _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
        // Fans out from the first vertex, which works because a clipped triangle stays convex:
        // five points give 0-1-2, 0-2-3 and 0-3-4.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            _indices.push_back(base);
            _indices.push_back(static_cast<uint16_t>(base + i));
            _indices.push_back(static_cast<uint16_t>(base + i + 1));
        }
    }

private:
    void Flush()
    {
        if (_vertices.empty()) return;
        auto mesh = _target.Allocate(_vertices.size(), _indices.size());
        // Copies only into an allocation of the requested vertex count; the batch is cleared
        // either way, so it isn't tried again.
        if (mesh.Vertices.size() == _vertices.size()) {
            std::copy(_vertices.begin(), _vertices.end(), mesh.Vertices.begin());
            std::copy(_indices.begin(), _indices.end(), mesh.Indices.begin());
        }
        _vertices.clear();
        _indices.clear();
    }

    Platform::Ui::MeshGenerationContext& _target;
    std::vector<MeshVertex> _vertices;
    std::vector<uint16_t> _indices;
};

} // namespace

void MeshClip::Into(Platform::Ui::MeshGenerationContext& target, const Platform::Ui::DrawList& source,
                    std::span<const Vec2> convex)
{
    if (convex.size() < 3) return;
    // Work for either winding: inside is where the polygon's own area lies.
    float area = 0;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
        // The sum is twice the signed area, and its sign tells the winding: a 10 by 10 square
        // gives 200 or -200.
        area += a.X * b.Y - b.X * a.Y;
    }
    if (area == 0 || !std::isfinite(area)) return;
    const float side = area > 0 ? 1.0f : -1.0f;

    Writer writer(target);
    std::vector<MeshVertex> polygon, next;
    for (const auto& mesh : source.Meshes) {
        for (std::size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
            polygon.clear();
            bool valid = true;
            for (std::size_t k = 0; k < 3; ++k) {
                const std::size_t index = mesh.Indices[t + k];
                if (index >= mesh.Vertices.size())
                    valid = false;
                else
                    polygon.push_back(mesh.Vertices[index]);
            }
            if (!valid) continue;
            // A triangle wholly outside one edge loses its points there, which ends the loop
            // early.
            for (std::size_t e = 0; e < convex.size() && polygon.size() >= 3; ++e) {
                const Vec2 a = convex[e], b = convex[(e + 1) % convex.size()];
                if (std::hypot(b.X - a.X, b.Y - a.Y) < kMinEdge) continue;
                next.clear();
                for (std::size_t i = 0; i < polygon.size(); ++i) {
                    const MeshVertex& p = polygon[i];
                    const MeshVertex& q = polygon[(i + 1) % polygon.size()];
                    const float dp = side * Cross(a, b, p.Position);
                    const float dq = side * Cross(a, b, q.Position);
                    if (dp >= 0) next.push_back(p);
                    // A crossing is added only when one end is inside and the other isn't, so dp
                    // and dq differ and the divisor isn't zero. With dp 30 and dq -10, t is 0.75,
                    // three quarters of the way from p to q.
                    if ((dp >= 0) != (dq >= 0)) next.push_back(Between(p, q, dp / (dp - dq)));
                }
                polygon.swap(next);
            }
            writer.Polygon(polygon);
        }
    }
}

} // namespace Casino::Client::Feel
