#include "Platform/Paint/MeshRasterizer.h"

#include "Platform/Paint/PixelMemory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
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
// A shaded value within this of the byte range truncates into it (towards zero, below 256).
constexpr float kByteReach = 0.99f;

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

// Premultiplied, as Cairo interpolates a mesh's corner colours.
struct Premul
{
    double R, G, B, A;
};

Premul PremulOf(const Ui::Color& c)
{
    const double a = std::clamp(static_cast<double>(c.A), 0.0, 1.0);
    return {std::clamp(static_cast<double>(c.R), 0.0, 1.0) * a,
            std::clamp(static_cast<double>(c.G), 0.0, 1.0) * a,
            std::clamp(static_cast<double>(c.B), 0.0, 1.0) * a, a};
}

struct ShadedPoint
{
    double X, Y;
    Premul C;
};

uint32_t Pack(const Premul& c)
{
    const auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); };
    const uint32_t a = byte(c.A);
    return a << 24 | std::min(byte(c.R), a) << 16 | std::min(byte(c.G), a) << 8 | std::min(byte(c.B), a);
}

// A Gouraud triangle stored into the image at every pixel whose centre it covers (edges
// inclusive, so neighbours leave no gap; the later one wins, as in a mesh pattern). A mesh
// pattern's triangle patch shades exactly so: barycentric in premultiplied colour.
void ShadeTriangle(unsigned char* data, int width, int height, int stride, const ShadedPoint& p0,
                   const ShadedPoint& p1, const ShadedPoint& p2)
{
    const double area = (p1.X - p0.X) * (p2.Y - p0.Y) - (p2.X - p0.X) * (p1.Y - p0.Y);
    if (!(std::fabs(area) > kMinEdgeLength)) return;
    // Edge i is opposite corner i: w_i(x, y) = a_i x + b_i y + c_i, positive inside, sum = 1.
    const ShadedPoint* v[kTriangleCorners] = {&p0, &p1, &p2};
    double ea[kTriangleCorners], eb[kTriangleCorners], ec[kTriangleCorners];
    for (int i = 0; i < kTriangleCorners; ++i) {
        const ShadedPoint& s = *v[(i + 1) % kTriangleCorners];
        const ShadedPoint& t = *v[(i + 2) % kTriangleCorners];
        ea[i] = (s.Y - t.Y) / area;
        eb[i] = (t.X - s.X) / area;
        ec[i] = (s.X * t.Y - t.X * s.Y) / area;
    }
    // Colour is linear across the triangle: c(x, y) = cx * x + cy * y + c0, per channel.
    const auto plane = [&](auto member, double& dx, double& dy, double& at0) {
        const double c[kTriangleCorners] = {p0.C.*member, p1.C.*member, p2.C.*member};
        dx = dy = at0 = 0;
        for (int i = 0; i < kTriangleCorners; ++i) {
            dx += ea[i] * c[i];
            dy += eb[i] * c[i];
            at0 += ec[i] * c[i];
        }
    };
    double dx[4], dy[4], at0[4];
    plane(&Premul::R, dx[0], dy[0], at0[0]);
    plane(&Premul::G, dx[1], dy[1], at0[1]);
    plane(&Premul::B, dx[2], dy[2], at0[2]);
    plane(&Premul::A, dx[3], dy[3], at0[3]);
    const bool flat = p0.C.R == p1.C.R && p0.C.R == p2.C.R && p0.C.G == p1.C.G && p0.C.G == p2.C.G &&
                      p0.C.B == p1.C.B && p0.C.B == p2.C.B && p0.C.A == p1.C.A && p0.C.A == p2.C.A;
    const uint32_t flatPixel = Pack(p0.C);
    // A vertical ramp (a backdrop's, a glow band's) keeps one colour along each row.
    const bool level = dx[0] == 0 && dx[1] == 0 && dx[2] == 0 && dx[3] == 0;
    const double top = std::min({p0.Y, p1.Y, p2.Y}), bottom = std::max({p0.Y, p1.Y, p2.Y});
    const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
    const int y1 = std::min(height - 1, static_cast<int>(std::floor(bottom - 0.5)));
    constexpr double kInside = -1e-9; // centres on an edge belong to the triangle
    for (int y = y0; y <= y1; ++y) {
        const double cy = y + 0.5;
        double left = 0.5, right = width - 0.5;
        bool empty = false;
        for (int i = 0; i < kTriangleCorners && !empty; ++i) {
            const double rest = eb[i] * cy + ec[i]; // a x + rest >= 0
            if (std::fabs(ea[i]) < 1e-12) {
                empty = rest < kInside;
            } else if (ea[i] > 0) {
                left = std::max(left, (kInside - rest) / ea[i]);
            } else {
                right = std::min(right, (kInside - rest) / ea[i]);
            }
        }
        if (empty) continue;
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5)));
        const int x1 = std::min(width - 1, static_cast<int>(std::floor(right - 0.5)));
        if (x1 < x0) continue;
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        if (flat) {
            std::fill(row + x0, row + x1 + 1, flatPixel);
            continue;
        }
        if (level) {
            std::fill(
                row + x0, row + x1 + 1,
                Pack({dy[0] * cy + at0[0], dy[1] * cy + at0[1], dy[2] * cy + at0[2], dy[3] * cy + at0[3]}));
            continue;
        }
        // In bytes with the rounding folded in, each pixel from the row's start rather than the
        // previous pixel, so the loop has no chain from pixel to pixel and runs several at once.
        const double cx = x0 + 0.5;
        float start[4], step[4];
        for (int k = 0; k < 4; ++k) {
            start[k] = static_cast<float>((dx[k] * cx + dy[k] * cy + at0[k]) * 255.0 + 0.5);
            step[k] = static_cast<float>(dx[k] * 255.0);
        }
        // A value is linear along the row: when both ends truncate to a byte, every pixel between
        // does, and the loop needs no clamp (only a sliver of a triangle strays past them).
        const auto last = static_cast<float>(x1 - x0);
        bool inRange = true;
        for (int k = 0; k < 4; ++k)
            for (const float end : {start[k], start[k] + step[k] * last})
                inRange = inRange && end > -kByteReach && end < 255 + kByteReach;
        const auto store = [&](auto byte) {
            // Signed bytes: SSE2 converts and compares those in one instruction each.
            for (int x = x0; x <= x1; ++x) {
                const auto n = static_cast<float>(x - x0);
                const int32_t a = byte(3, n);
                row[x] = static_cast<uint32_t>(a) << 24 |
                         static_cast<uint32_t>(std::min(byte(0, n), a)) << 16 |
                         static_cast<uint32_t>(std::min(byte(1, n), a)) << 8 |
                         static_cast<uint32_t>(std::min(byte(2, n), a));
            }
        };
        if (inRange)
            store([&](int k, float n) { return static_cast<int32_t>(start[k] + step[k] * n); });
        else
            store([&](int k, float n) {
                return static_cast<int32_t>(std::clamp(start[k] + step[k] * n, 0.0f, 255.0f));
            });
    }
}

// Cairo rasterises a mesh pattern by subdividing every patch down to pixels, some hundred
// times slower per pixel than a triangle fill: a full-screen backdrop took 100 ms of a frame.
// Meshes covering this many device pixels are shaded into an image instead.
constexpr double kOwnShadingMinPixels = 256.0 * 256.0;
// Its patches are sampled along their edges, so a long sliver (a glow band down a cabinet's side)
// costs as much as a large area: meshes reaching this far are shaded apart too.
constexpr double kOwnShadingMinSide = 256.0;

struct OwnShading
{
    cairo_surface_t* Image = nullptr;
    int X = 0, Y = 0; // device position of the image's top-left pixel
};

ShadedPoint ToDevice(cairo_t* cr, Ui::Vec2 p, const Ui::Color& tint)
{
    double x = p.X, y = p.Y;
    cairo_user_to_device(cr, &x, &y);
    return {x, y, PremulOf(tint)};
}

// The skirts then the triangles, in device space, shaded into an image as large as their
// bounds within the clip; no image when the mesh is small enough for Cairo's own rasteriser.
// Shared edges get skirts too: the aliased clip rounds them to Cairo's fixed point, so it may
// give this mesh a pixel whose centre lies a hair outside its triangles, and without a skirt
// that pixel would stay empty in both neighbours.
// FIXME: at a vertex Cairo's aliased clips of two neighbours can also both take a pixel; the
// skirt then draws it twice (a speck where there was none, three in the hole test's 24 glows
// against its 26 holes). Ownership by the shading's own centre test would end both.
OwnShading ShadeOwn(cairo_t* cr, std::span<const Triangle> triangles, std::span<const Edge> outer,
                    std::span<const Edge> shared, double reach)
{
    std::vector<std::array<ShadedPoint, kTriangleCorners>> shaded;
    shaded.reserve((outer.size() + shared.size()) * 2 + triangles.size());
    for (const std::span<const Edge> edges : {outer, shared})
        for (const Edge& e : edges) {
            const auto q = Skirt(e, reach);
            const ShadedPoint a = ToDevice(cr, q[0], e.A->Tint), b = ToDevice(cr, q[1], e.B->Tint),
                              c = ToDevice(cr, q[2], e.B->Tint), d = ToDevice(cr, q[3], e.A->Tint);
            shaded.push_back({a, b, c});
            shaded.push_back({a, c, d});
        }
    for (const Triangle& t : triangles)
        shaded.push_back({ToDevice(cr, t.V[0]->Position, t.V[0]->Tint),
                          ToDevice(cr, t.V[1]->Position, t.V[1]->Tint),
                          ToDevice(cr, t.V[2]->Position, t.V[2]->Tint)});
    if (shaded.empty()) return {};
    double left = std::numeric_limits<double>::infinity(), top = left, right = -left, bottom = -left;
    for (const auto& t : shaded)
        for (const ShadedPoint& p : t) {
            left = std::min(left, p.X);
            right = std::max(right, p.X);
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
        }
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    double clipLeft = std::numeric_limits<double>::infinity(), clipTop = clipLeft, clipRight = -clipLeft,
           clipBottom = -clipLeft;
    for (const auto& [ux, uy] :
         {std::pair{cx0, cy0}, std::pair{cx1, cy0}, std::pair{cx1, cy1}, std::pair{cx0, cy1}}) {
        double x = ux, y = uy;
        cairo_user_to_device(cr, &x, &y);
        clipLeft = std::min(clipLeft, x);
        clipRight = std::max(clipRight, x);
        clipTop = std::min(clipTop, y);
        clipBottom = std::max(clipBottom, y);
    }
    const double x0 = std::floor(std::max(left, clipLeft)), y0 = std::floor(std::max(top, clipTop));
    const double x1 = std::ceil(std::min(right, clipRight)), y1 = std::ceil(std::min(bottom, clipBottom));
    if (!(x1 > x0) || !(y1 > y0)) return {};
    if ((x1 - x0) * (y1 - y0) < kOwnShadingMinPixels && std::max(x1 - x0, y1 - y0) < kOwnShadingMinSide)
        return {};
    const int width = static_cast<int>(x1 - x0), height = static_cast<int>(y1 - y0);
    cairo_surface_t* image = PixelMemory::NewImage(width, height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return {};
    }
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (auto& t : shaded) {
        for (ShadedPoint& p : t) {
            p.X -= x0;
            p.Y -= y0;
        }
        ShadeTriangle(data, width, height, stride, t[0], t[1], t[2]);
    }
    cairo_surface_mark_dirty(image);
    return {image, static_cast<int>(x0), static_cast<int>(y0)};
}

// Whether the triangles are a quad split along a diagonal whose corners sit on whole device
// pixels, axis-aligned: its outline is that rectangle (device px), edges anti-aliased or cut by
// pixel centres alike.
bool AsPixelRectangle(cairo_t* cr, std::span<const Triangle> triangles, Ui::Rect& rect)
{
    if (triangles.size() != 2) return false;
    std::array<Ui::Vec2, 6> corners;
    double left = std::numeric_limits<double>::infinity(), top = left, right = -left, bottom = -left;
    for (std::size_t t = 0; t < 2; ++t)
        for (int c = 0; c < kTriangleCorners; ++c) {
            double x = triangles[t].V[c]->Position.X, y = triangles[t].V[c]->Position.Y;
            cairo_user_to_device(cr, &x, &y);
            constexpr double kWhole = 1e-4;
            if (std::fabs(x - std::round(x)) > kWhole || std::fabs(y - std::round(y)) > kWhole) return false;
            x = std::round(x);
            y = std::round(y);
            corners[static_cast<std::size_t>(t * kTriangleCorners + c)] = {static_cast<float>(x),
                                                                           static_cast<float>(y)};
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (!(right > left) || !(bottom > top)) return false;
    // Each triangle holds three different corners of the box; together they hold all four, and
    // the two they share are opposite (the diagonal).
    const auto cornerIndex = [&](Ui::Vec2 p) {
        const bool atRight = p.X == right, atBottom = p.Y == bottom;
        if ((p.X != left && !atRight) || (p.Y != top && !atBottom)) return -1;
        return (atRight ? 1 : 0) | (atBottom ? 2 : 0);
    };
    int masks[2] = {0, 0};
    for (std::size_t t = 0; t < 2; ++t)
        for (int c = 0; c < kTriangleCorners; ++c) {
            const int index = cornerIndex(corners[static_cast<std::size_t>(t * kTriangleCorners + c)]);
            if (index < 0 || (masks[t] & (1 << index))) return false;
            masks[t] |= 1 << index;
        }
    const int sharedCorners = masks[0] & masks[1];
    if ((masks[0] | masks[1]) != 0xF || (sharedCorners != 0x9 && sharedCorners != 0x6)) return false;
    rect = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
    return true;
}

void ClipToMesh(cairo_t* cr, std::span<const Triangle> triangles, std::span<const Edge> outer,
                std::span<const Edge> shared, double reach)
{
    // A backdrop's ramp on whole pixels: the same clips with its two triangles as their
    // rectangle are boxes to Cairo, where triangles are a mask drawn and composed through (a
    // millisecond on a plot).
    if (Ui::Rect rect; AsPixelRectangle(cr, triangles, rect)) {
        float left = triangles[0].V[0]->Position.X, right = left, top = triangles[0].V[0]->Position.Y,
              bottom = top;
        for (const Triangle& t : triangles)
            for (const Ui::MeshVertex* v : t.V) {
                left = std::min(left, v->Position.X);
                right = std::max(right, v->Position.X);
                top = std::min(top, v->Position.Y);
                bottom = std::max(bottom, v->Position.Y);
            }
        const std::array<Ui::Vec2, 4> quad{Ui::Vec2{left, top}, Ui::Vec2{right, top}, Ui::Vec2{right, bottom},
                                           Ui::Vec2{left, bottom}};
        const auto clip = [&](cairo_antialias_t antialias, std::span<const Edge> skirts) {
            cairo_new_path(cr);
            AppendPolygon(cr, quad);
            AppendSkirts(cr, skirts, reach);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_set_antialias(cr, antialias);
            cairo_clip(cr);
        };
        if (!outer.empty()) clip(CAIRO_ANTIALIAS_DEFAULT, shared);
        if (!shared.empty() || outer.empty()) clip(CAIRO_ANTIALIAS_NONE, outer);
        return;
    }
    // Anti-aliased along the outer edges, reaching past the shared ones...
    if (!outer.empty()) Clip(cr, CAIRO_ANTIALIAS_DEFAULT, triangles, shared, reach);
    // ...and cut by pixel centres along the shared ones, reaching past the outer ones.
    if (!shared.empty() || outer.empty()) Clip(cr, CAIRO_ANTIALIAS_NONE, triangles, outer, reach);
}

// Whether every vertex of the triangles has one tint (a solid speck or band), and which.
bool OneTint(std::span<const Triangle> triangles, Ui::Color& tint)
{
    if (triangles.empty()) return false;
    tint = triangles.front().V[0]->Tint;
    for (const Triangle& t : triangles)
        for (const Ui::MeshVertex* v : t.V)
            if (!(v->Tint == tint)) return false;
    return true;
}

void DrawMesh(cairo_t* cr, std::span<const Triangle> triangles, std::span<const Edge> outer,
              std::span<const Edge> shared, double reach)
{
    // One colour through the same clips is what shading it would give, without shading anything:
    // a field of small solid specks took a millisecond through mesh patterns.
    if (Ui::Color tint; OneTint(triangles, tint)) {
        cairo_save(cr);
        ClipToMesh(cr, triangles, outer, shared, reach);
        cairo_set_source_rgba(cr, std::clamp(tint.R, 0.0f, 1.0f), std::clamp(tint.G, 0.0f, 1.0f),
                              std::clamp(tint.B, 0.0f, 1.0f), std::clamp(tint.A, 0.0f, 1.0f));
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    }
    if (const OwnShading own = ShadeOwn(cr, triangles, outer, shared, reach); own.Image) {
        cairo_save(cr);
        ClipToMesh(cr, triangles, outer, shared, reach);
        cairo_identity_matrix(cr); // the image is in device pixels
        cairo_set_source_surface(cr, own.Image, own.X, own.Y);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(own.Image);
        return;
    }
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
    ClipToMesh(cr, triangles, outer, shared, reach);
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
    // Every triangle side of the run, sorted by its key so each edge's uses sit together: a
    // sort of a few thousand keys, where a hash map allocated a node per edge (a field of specks
    // redrawn every other frame spent more on the map than on its pixels).
    struct Side
    {
        EdgeKey Key;
        std::size_t Mesh;
        std::size_t Slot; // in run order: mesh, triangle, corner
    };
    std::vector<Side> sides;
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        triangles.push_back(Triangles(*meshes[m]));
        for (const Triangle& t : triangles.back())
            for (int c = 0; c < kTriangleCorners; ++c)
                sides.push_back(
                    {KeyOf(t.V[c]->Position, t.V[(c + 1) % kTriangleCorners]->Position), m, sides.size()});
    }
    std::vector<EdgeUse> uses(sides.size());
    std::vector<bool> degenerate(sides.size());
    std::sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) {
        return a.Key.Low != b.Key.Low ? a.Key.Low < b.Key.Low : a.Key.High < b.Key.High;
    });
    for (std::size_t i = 0; i < sides.size();) {
        std::size_t j = i;
        bool shared = false;
        while (j < sides.size() && sides[j].Key == sides[i].Key) {
            shared = shared || sides[j].Mesh != sides[i].Mesh;
            ++j;
        }
        for (std::size_t k = i; k < j; ++k) {
            uses[sides[k].Slot] = {sides[i].Mesh, static_cast<int>(j - i), shared};
            degenerate[sides[k].Slot] = sides[k].Key.Low == sides[k].Key.High;
        }
        i = j;
    }
    double reach = kSkirtDevicePx, unused = 0;
    cairo_device_to_user_distance(cr, &reach, &unused);
    reach = std::hypot(reach, unused);
    std::vector<Edge> outer, shared;
    std::size_t slot = 0;
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        if (triangles[m].empty()) continue;
        outer.clear();
        shared.clear();
        for (const Triangle& t : triangles[m]) {
            for (int c = 0; c < kTriangleCorners; ++c, ++slot) {
                const Edge e{t.V[c], t.V[(c + 1) % kTriangleCorners], t.V[(c + 2) % kTriangleCorners]};
                if (degenerate[slot]) continue;
                const EdgeUse& use = uses[slot];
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
