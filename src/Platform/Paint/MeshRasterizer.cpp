#include "Platform/Paint/MeshRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::Paint {

namespace {

constexpr int kTriangleCorners = 3;
// Vertex positions meet when equal to 1/1024 px (meshes built from the same points).
constexpr float kPositionGrid = 1024.0f;
// How far, in device pixels, a skirt reaches past an edge: the anti-aliased fringe is at most
// one pixel wide.
constexpr double kSkirtDevicePx = 1.0;
constexpr double kMinEdgeLength = 1e-9;

struct Triangle
{
    const Ui::MeshVertex* V[kTriangleCorners];
};

struct Edge
{
    const Ui::MeshVertex* A;
    const Ui::MeshVertex* B;
    const Ui::MeshVertex* Opposite;
};

uint64_t PointKey(Ui::Vec2 p)
{
    const auto x = static_cast<uint32_t>(static_cast<int32_t>(std::lround(p.X * kPositionGrid)));
    const auto y = static_cast<uint32_t>(static_cast<int32_t>(std::lround(p.Y * kPositionGrid)));
    return (static_cast<uint64_t>(x) << 32) | y;
}

struct EdgeKey
{
    uint64_t Low, High;
    bool operator==(const EdgeKey&) const = default;
};

struct EdgeKeyHash
{
    std::size_t operator()(const EdgeKey& k) const noexcept
    {
        return std::hash<uint64_t>{}(k.Low * 0x9E3779B97F4A7C15ull ^ k.High);
    }
};

EdgeKey KeyOf(Ui::Vec2 a, Ui::Vec2 b)
{
    const uint64_t ka = PointKey(a), kb = PointKey(b);
    return ka < kb ? EdgeKey{ka, kb} : EdgeKey{kb, ka};
}

// Which meshes of the run use an edge: the first one, and whether another one does too.
struct EdgeUse
{
    std::size_t Mesh = 0;
    int Count = 0;
    bool Shared = false;
};

std::vector<Triangle> Triangles(const Ui::Mesh& mesh)
{
    std::vector<Triangle> triangles;
    const std::size_t vertexCount = mesh.Vertices.size();
    triangles.reserve(mesh.Indices.size() / kTriangleCorners);
    for (std::size_t i = 0; i + kTriangleCorners <= mesh.Indices.size(); i += kTriangleCorners) {
        const uint16_t a = mesh.Indices[i], b = mesh.Indices[i + 1], c = mesh.Indices[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        triangles.push_back({{&mesh.Vertices[a], &mesh.Vertices[b], &mesh.Vertices[c]}});
    }
    return triangles;
}

void AddPatch(cairo_pattern_t* pattern, std::span<const Ui::Vec2> corners, std::span<const Ui::Color> tints)
{
    // A triangle is a Gouraud patch with its fourth corner folded onto the first.
    cairo_mesh_pattern_begin_patch(pattern);
    cairo_mesh_pattern_move_to(pattern, corners[0].X, corners[0].Y);
    for (std::size_t c = 1; c < corners.size(); ++c)
        cairo_mesh_pattern_line_to(pattern, corners[c].X, corners[c].Y);
    for (std::size_t c = 0; c < 4; ++c) {
        const Ui::Color& t = tints[c % tints.size()];
        cairo_mesh_pattern_set_corner_color_rgba(pattern, static_cast<unsigned>(c), t.R, t.G, t.B, t.A);
    }
    cairo_mesh_pattern_end_patch(pattern);
}

// The corner a triangle's patch starts at. The patch folds its fourth corner onto the first and
// is sampled along curves fanning out from it to the opposite edge; their number follows that
// edge's length and each is sampled along its own length. Fanning onto the shortest edge keeps
// the samples near the triangle's area; onto a long edge of a sliver (a shadow ring's or a
// strip's triangles) it takes more than ten times as many, for the same colours.
int CheapestFirstCorner(const Triangle& t)
{
    int best = 0;
    float shortest = std::numeric_limits<float>::infinity();
    for (int c = 0; c < kTriangleCorners; ++c) {
        const Ui::Vec2 p = t.V[(c + 1) % kTriangleCorners]->Position,
                       q = t.V[(c + 2) % kTriangleCorners]->Position;
        const float opposite = (p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y);
        if (opposite < shortest) {
            shortest = opposite;
            best = c;
        }
    }
    return best;
}

// The quad reaching `reach` past edge a-b, away from the triangle's third corner, and as far past
// its ends so that skirts of neighbouring edges meet at a corner.
std::array<Ui::Vec2, 4> Skirt(const Edge& e, double reach)
{
    const Ui::Vec2 a = e.A->Position, b = e.B->Position, c = e.Opposite->Position;
    const double dx = b.X - a.X, dy = b.Y - a.Y, length = std::max(std::hypot(dx, dy), kMinEdgeLength);
    double nx = -dy / length, ny = dx / length;
    if (nx * (c.X - a.X) + ny * (c.Y - a.Y) > 0) {
        nx = -nx;
        ny = -ny;
    }
    const double tx = dx / length * reach, ty = dy / length * reach;
    nx *= reach;
    ny *= reach;
    const auto at = [](double x, double y) { return Ui::Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    return {at(a.X - tx, a.Y - ty), at(b.X + tx, b.Y + ty), at(b.X + tx + nx, b.Y + ty + ny),
            at(a.X - tx + nx, a.Y - ty + ny)};
}

void AppendPolygon(cairo_t* cr, std::span<const Ui::Vec2> points)
{
    // All shapes wind one way, so under the non-zero rule overlapping ones never cancel.
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Ui::Vec2 p = points[i], q = points[(i + 1) % points.size()];
        area += static_cast<double>(p.X) * q.Y - static_cast<double>(q.X) * p.Y;
    }
    const bool reverse = area < 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Ui::Vec2 p = points[reverse ? points.size() - 1 - i : i];
        if (i == 0)
            cairo_move_to(cr, p.X, p.Y);
        else
            cairo_line_to(cr, p.X, p.Y);
    }
    cairo_close_path(cr);
}

void AppendTriangles(cairo_t* cr, std::span<const Triangle> triangles)
{
    for (const Triangle& t : triangles) {
        const Ui::Vec2 points[kTriangleCorners] = {t.V[0]->Position, t.V[1]->Position, t.V[2]->Position};
        AppendPolygon(cr, points);
    }
}

void AppendSkirts(cairo_t* cr, std::span<const Edge> edges, double reach)
{
    for (const Edge& e : edges)
        AppendPolygon(cr, Skirt(e, reach));
}

void Clip(cairo_t* cr, cairo_antialias_t antialias, std::span<const Triangle> triangles,
          std::span<const Edge> skirts, double reach)
{
    cairo_new_path(cr);
    AppendTriangles(cr, triangles);
    AppendSkirts(cr, skirts, reach);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_antialias(cr, antialias);
    cairo_clip(cr);
}

void DrawMesh(cairo_t* cr, std::span<const Triangle> triangles, std::span<const Edge> outer,
              std::span<const Edge> shared, double reach)
{
    cairo_pattern_t* pattern = cairo_pattern_create_mesh();
    // Skirts first: where one reaches over a triangle of the mesh, the triangle's colour wins.
    for (const Edge& e : outer) {
        const auto quad = Skirt(e, reach);
        const Ui::Color tints[4] = {e.A->Tint, e.B->Tint, e.B->Tint, e.A->Tint};
        AddPatch(pattern, quad, tints);
    }
    for (const Triangle& t : triangles) {
        const int first = CheapestFirstCorner(t);
        const Ui::MeshVertex* v[kTriangleCorners] = {t.V[first], t.V[(first + 1) % kTriangleCorners],
                                                     t.V[(first + 2) % kTriangleCorners]};
        const Ui::Vec2 corners[kTriangleCorners] = {v[0]->Position, v[1]->Position, v[2]->Position};
        const Ui::Color tints[kTriangleCorners] = {v[0]->Tint, v[1]->Tint, v[2]->Tint};
        AddPatch(pattern, corners, tints);
    }
    cairo_save(cr);
    // Anti-aliased along the outer edges, reaching past the shared ones...
    if (!outer.empty()) Clip(cr, CAIRO_ANTIALIAS_DEFAULT, triangles, shared, reach);
    // ...and cut by pixel centres along the shared ones, reaching past the outer ones.
    if (!shared.empty() || outer.empty()) Clip(cr, CAIRO_ANTIALIAS_NONE, triangles, outer, reach);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
}

} // namespace

void MeshRasterizer::DrawRun(cairo_t* cr, std::span<const Ui::Mesh* const> meshes)
{
    std::vector<std::vector<Triangle>> triangles;
    triangles.reserve(meshes.size());
    std::unordered_map<EdgeKey, EdgeUse, EdgeKeyHash> uses;
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        triangles.push_back(Triangles(*meshes[m]));
        for (const Triangle& t : triangles.back()) {
            for (int c = 0; c < kTriangleCorners; ++c) {
                EdgeUse& use = uses[KeyOf(t.V[c]->Position, t.V[(c + 1) % kTriangleCorners]->Position)];
                if (use.Count == 0) use.Mesh = m;
                if (use.Mesh != m) use.Shared = true;
                ++use.Count;
            }
        }
    }
    double reach = kSkirtDevicePx, unused = 0;
    cairo_device_to_user_distance(cr, &reach, &unused);
    reach = std::hypot(reach, unused);
    std::vector<Edge> outer, shared;
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        if (triangles[m].empty()) continue;
        outer.clear();
        shared.clear();
        for (const Triangle& t : triangles[m]) {
            for (int c = 0; c < kTriangleCorners; ++c) {
                const Edge e{t.V[c], t.V[(c + 1) % kTriangleCorners], t.V[(c + 2) % kTriangleCorners]};
                if (PointKey(e.A->Position) == PointKey(e.B->Position)) continue;
                const EdgeUse& use = uses[KeyOf(e.A->Position, e.B->Position)];
                if (use.Shared)
                    shared.push_back(e);
                else if (use.Count == 1)
                    outer.push_back(e);
            }
        }
        DrawMesh(cr, triangles[m], outer, shared, reach);
    }
}

} // namespace Platform::Paint
