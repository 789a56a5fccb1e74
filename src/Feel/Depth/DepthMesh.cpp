/*
 * Builds point outlines and turns them into coloured triangle meshes for soft shapes such as
 * rounded fills, feathered edges, blooms and ramps. Outline, Ellipse and the edge helpers produce
 * the points; Fan, Strip and OpenStrip join them into triangles, and the colour is blended between
 * vertices. The higher shapes combine these, stacking rings whose points match one to one. Nothing
 * is kept between calls, and input without area or visible colour draws nothing.
 */
#include "Feel/Depth/DepthMesh.h"

#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Corner;
using Platform::Ui::MeshVertex;
using Platform::Ui::PainterShapes;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kQuarterTurnDeg = 90.0f;
constexpr int kMinEllipseSegments = 3;
constexpr int kMinStripPoints = 2;
// Mesh indices are 16-bit, so OpenStrip refuses point lists that would need more vertices than
// this.
constexpr std::size_t kMaxMeshVertices = std::numeric_limits<uint16_t>::max();
constexpr float kChannelMax = 255.0f;

// Vertex colours travel as 8-bit channels.
float Quantize(float channel)
{
    // A channel of 0.5 becomes 127.5, rounds to 128 and returns as about 0.502; values outside 0
    // to 1 are clamped first.
    return std::round(std::clamp(channel, 0.0f, 1.0f) * kChannelMax) / kChannelMax;
}

MeshVertex Vertex(DepthMesh::Vec2 p, const DepthMesh::Color& c)
{
    return {p, {Quantize(c.R), Quantize(c.G), Quantize(c.B), Quantize(c.A)}};
}

bool HasArea(const DepthMesh::Rect& r)
{
    // A NaN width or height fails these comparisons and so counts as no area.
    return r.Width > 0 && r.Height > 0;
}

// steps + 1 points along the arc from fromDeg to toDeg, both ends included.
void AppendArc(std::vector<DepthMesh::Vec2>& points, DepthMesh::Vec2 centre, float radius, float fromDeg,
               float toDeg, int steps)
{
    // steps is a divisor and must be at least 1, which CornerArcs ensures with its own minimum.
    // From 180 to 270 degrees in 2 steps gives points at 180, 225 and 270; swapping the ends walks
    // the same arc backwards.
    for (int i = 0; i <= steps; ++i) {
        const float a =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
        points.push_back({centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)});
    }
}

// Each corner's quarter arc in turn, clockwise from the top-left: centred inset in from the
// corner, of its own arc radius.
std::vector<DepthMesh::Vec2> CornerArcs(const DepthMesh::Rect& r, const std::array<float, 4>& insets,
                                        const std::array<float, 4>& arcRadii, int cornerSegments)
{
    // The point count depends only on the segment count, never on the radii: 4 segments give 4 * 5
    // = 20 points, and a corner of radius 0 just repeats its point. Strip relies on this to pair
    // outlines of different radii.
    const int n = std::max(cornerSegments, 1);
    std::vector<DepthMesh::Vec2> points;
    points.reserve(static_cast<std::size_t>(4 * (n + 1)));
    for (std::size_t i = 0; i < insets.size(); ++i) {
        // The array position is cast straight to Corner, so insets and arcRadii must follow that
        // enum's order.
        const auto corner = static_cast<Corner>(i);
        const float start = PainterShapes::CornerStartDeg(corner);
        AppendArc(points, PainterShapes::CornerCentre(r, corner, insets[i]), arcRadii[i], start,
                  start + kQuarterTurnDeg, n);
    }
    return points;
}

// A rounded edge's corner radius: none for a radius not above 0, at most half the width.
float EdgeRadius(float width, float radius)
{
    if (!(radius > 0)) return 0;
    // With width 10 a radius of 8 becomes 5, so the two corner arcs meet in the middle instead of
    // crossing. The box's height is not considered.
    return std::min(radius, std::max(0.0f, width / 2));
}

// An edge's two rounded corners, left to right. Along the bottom that runs against the
// outline's clockwise turn, so each arc goes from its end back to its start.
std::vector<DepthMesh::Vec2> RoundedEdge(const DepthMesh::Rect& box, float radius, int arcCount,
                                         std::array<Corner, 2> corners)
{
    const int steps = std::max(arcCount, DepthMesh::MinEdgeSteps);
    const float r = EdgeRadius(box.Width, radius);
    // Only the first corner is tested, so the pair must be given left to right, as TopEdge and
    // BottomEdge do.
    const bool backwards = corners[0] == Corner::BottomLeft;
    std::vector<DepthMesh::Vec2> points;
    points.reserve(static_cast<std::size_t>(2 * (steps + 1)));
    for (const Corner corner : corners) {
        const float start = PainterShapes::CornerStartDeg(corner), end = start + kQuarterTurnDeg;
        AppendArc(points, PainterShapes::CornerCentre(box, corner, r), r, backwards ? end : start,
                  backwards ? start : end, steps);
    }
    return points;
}

DepthMesh::Color Mix(const DepthMesh::Color& to, const DepthMesh::Color& from, float t)
{
    // t is the share of from, although to comes first in the argument list: t = 0 gives to and t =
    // 1 gives from. With alphas to = 0, from = 1 and t = 0.25 the result is 0.25.
    const float k = std::clamp(t, 0.0f, 1.0f);
    return {to.R + (from.R - to.R) * k, to.G + (from.G - to.G) * k, to.B + (from.B - to.B) * k,
            to.A + (from.A - to.A) * k};
}

} // namespace

DepthMesh::Color DepthMesh::Fade(const Color& colour, float factor)
{
    // Only the alpha changes. An alpha of 0.8 with factor 1.5 would reach 1.2 and is held at 1.
    return colour.WithAlpha(std::clamp(colour.A * factor, 0.0f, 1.0f));
}

bool DepthMesh::IsEmpty(const Color& colour)
{
    // The negated test also treats a NaN alpha as empty; an alpha exactly at EmptyAlpha is empty
    // as well.
    return !(colour.A > EmptyAlpha);
}

bool DepthMesh::FirstResolved(Color& out, std::span<const Color> candidates)
{
    for (const Color& c : candidates) {
        if (!IsEmpty(c)) {
            out = c;
            return true;
        }
    }
    // out is written even on failure, so a caller that ignores the result draws with a clear
    // colour and not a stale one.
    out = Color::Clear();
    return false;
}

bool DepthMesh::FirstResolved(Color& out, std::initializer_list<Color> candidates)
{
    return FirstResolved(out, std::span<const Color>(candidates.begin(), candidates.size()));
}

std::vector<DepthMesh::Vec2> DepthMesh::Outline(const Rect& r, float cornerInset, float arcRadius,
                                                int cornerSegments)
{
    // cornerInset places the arc centres and arcRadius sizes the arcs, so calls that share an
    // inset return concentric outlines. With inset 10 and arc radius 16 the outline runs 6 outside
    // the rectangle. Only the inset is fitted to the rectangle, since the arcs are meant to be
    // able to reach past it.
    const float inset = PainterShapes::FitCornerRadius(r, cornerInset);
    const float radius = std::max(arcRadius, 0.0f);
    return CornerArcs(r, {inset, inset, inset, inset}, {radius, radius, radius, radius}, cornerSegments);
}

std::vector<DepthMesh::Vec2> DepthMesh::Outline(const Rect& r, const std::array<float, 4>& radii,
                                                int cornerSegments)
{
    std::array<float, 4> fitted{};
    for (std::size_t corner = 0; corner < radii.size(); ++corner)
        fitted[corner] = PainterShapes::FitCornerRadius(r, radii[corner]);
    // Passing the fitted value as both inset and radius makes each arc meet the rectangle's sides.
    return CornerArcs(r, fitted, fitted, cornerSegments);
}

std::vector<DepthMesh::Vec2> DepthMesh::Outline(float x, float y, float width, float height,
                                                float cornerInset, float arcRadius, int cornerSegments)
{
    return Outline(Rect{x, y, width, height}, cornerInset, arcRadius, cornerSegments);
}

std::vector<DepthMesh::Vec2> DepthMesh::TopEdge(const Rect& box, float radius, int arcCount)
{
    return RoundedEdge(box, radius, arcCount, {Corner::TopLeft, Corner::TopRight});
}

std::vector<DepthMesh::Vec2> DepthMesh::BottomEdge(const Rect& box, float radius, int arcCount)
{
    return RoundedEdge(box, radius, arcCount, {Corner::BottomLeft, Corner::BottomRight});
}

std::vector<DepthMesh::Vec2> DepthMesh::AtDepth(std::span<const Vec2> points, float depth)
{
    // Works on a copy, so the source points stay in place and the moved ones keep their order,
    // ready to be paired with them. A positive depth moves down.
    std::vector<Vec2> moved(points.begin(), points.end());
    for (Vec2& p : moved)
        p.Y += depth;
    return moved;
}

std::vector<DepthMesh::Vec2> DepthMesh::Ellipse(Vec2 centre, float rx, float ry, int segments)
{
    // Fan and Strip draw nothing for fewer than 3 points. The first point is not repeated at the
    // end, because both close the ring themselves: 4 segments give 0, 90, 180 and 270 degrees.
    const int n = std::max(segments, kMinEllipseSegments);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({centre.X + std::cos(angle) * rx, centre.Y + std::sin(angle) * ry});
    }
    return points;
}

void DepthMesh::Fan(Context& context, std::span<const Vec2> ring, Vec2 hub, const Color& hubColour,
                    const Color& ringColour)
{
    const std::size_t n = ring.size();
    if (n < 3) return;
    auto mesh = context.Allocate(n + 1, 3 * n);
    // If the allocation does not have the size asked for, the shape is left out and nothing is
    // written out of bounds.
    if (mesh.Vertices.size() != n + 1) return;
    mesh.Vertices[0] = Vertex(hub, hubColour);
    for (std::size_t i = 0; i < n; ++i)
        mesh.Vertices[i + 1] = Vertex(ring[i], ringColour);
    // Vertex 0 is the hub and ring point i sits at i + 1. The modulo closes the ring: with 4
    // points the last triangle is 0, 4, 1. The hub must see the whole ring, or triangles would
    // overlap.
    for (std::size_t i = 0; i < n; ++i) {
        mesh.Indices[3 * i] = 0;
        mesh.Indices[3 * i + 1] = static_cast<uint16_t>(i + 1);
        mesh.Indices[3 * i + 2] = static_cast<uint16_t>((i + 1) % n + 1);
    }
}

void DepthMesh::Strip(Context& context, std::span<const Vec2> inner, const Color& innerColour,
                      std::span<const Vec2> outer, const Color& outerColour)
{
    // Points are paired by index, so both rings should have the same count and starting angle;
    // surplus points of the longer one are ignored.
    const std::size_t n = std::min(inner.size(), outer.size());
    if (n < 3) return;
    auto mesh = context.Allocate(2 * n, 6 * n);
    if (mesh.Vertices.size() != 2 * n) return;
    for (std::size_t i = 0; i < n; ++i) {
        mesh.Vertices[2 * i] = Vertex(inner[i], innerColour);
        mesh.Vertices[2 * i + 1] = Vertex(outer[i], outerColour);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Inner points have even indices and outer points odd ones. With n = 4 the last quad wraps
        // to pair 0 and uses 6, 7, 1 and 1, 0, 6.
        const std::size_t k = (i + 1) % n;
        const std::array<std::size_t, 6> tri{2 * i, 2 * i + 1, 2 * k + 1, 2 * k + 1, 2 * k, 2 * i};
        for (std::size_t t = 0; t < tri.size(); ++t)
            mesh.Indices[6 * i + t] = static_cast<uint16_t>(tri[t]);
    }
}

void DepthMesh::OpenStrip(Context& context, std::span<const Vec2> a, const Color& colourA,
                          std::span<const Vec2> b, const Color& colourB)
{
    const std::size_t k = std::min(a.size(), b.size());
    // Two points per side make the smallest strip, a single quad. The largest k is 32767, whose
    // 65534 vertices still fit the 16-bit indices.
    if (k < static_cast<std::size_t>(kMinStripPoints) || 2 * k > kMaxMeshVertices) return;
    auto mesh = context.Allocate(2 * k, (k - 1) * 6);
    if (mesh.Vertices.size() != 2 * k || mesh.Indices.size() != (k - 1) * 6) return;
    for (std::size_t i = 0; i < k; ++i) {
        // Colours are stored here as given, without the rounding that Vertex applies.
        mesh.Vertices[2 * i] = {a[i], colourA};
        mesh.Vertices[2 * i + 1] = {b[i], colourB};
    }
    // Unlike Strip, the ends are not joined: 3 point pairs give 2 quads, the first being 0, 1, 3
    // and 3, 2, 0.
    for (std::size_t i = 0; i + 1 < k; ++i) {
        const std::array<std::size_t, 6> tri{2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 3, 2 * i + 2, 2 * i};
        for (std::size_t t = 0; t < tri.size(); ++t)
            mesh.Indices[6 * i + t] = static_cast<uint16_t>(tri[t]);
    }
}

void DepthMesh::FillRounded(Context& context, const Rect& r, float radius, const Color& colour)
{
    if (IsEmpty(colour) || !HasArea(r)) return;
    const auto ring = Outline(r, radius, radius, RoundedSegments);
    Fan(context, ring, r.Center(), colour, colour);
}

void DepthMesh::FeatheredRounded(Context& context, const Rect& core, float radius, float reach,
                                 const Color& colour, bool fillCore)
{
    if (IsEmpty(colour) || !HasArea(core)) return;
    const auto ring = Outline(core, radius, radius, RoundedSegments);
    // Without the core only the feathered band is drawn and the middle stays open.
    if (fillCore) Fan(context, ring, core.Center(), colour, colour);
    if (!(reach > 0)) return;
    // All three outlines use the same core, inset and segment count, so they are concentric and
    // Strip can pair their points directly.
    const auto mid = Outline(core, radius, radius + FeatherMidReach * reach, RoundedSegments);
    const auto edge = Outline(core, radius, radius + reach, RoundedSegments);
    // The middle ring splits the fade into two bands, so the alpha can fall at different rates
    // near the core and near the edge.
    const Color midColour = Fade(colour, FeatherMidAlpha);
    Strip(context, ring, colour, mid, midColour);
    // The outer edge keeps the colour's own red, green and blue and loses only alpha, so the fade
    // does not shift in hue.
    Strip(context, mid, midColour, edge, colour.WithAlpha(0));
}

void DepthMesh::Bloom(Context& context, Vec2 centre, float rx, float ry, const Color& core)
{
    if (!(rx > 0) || !(ry > 0) || IsEmpty(core)) return;
    std::array<std::vector<Vec2>, BloomStopR.size()> rings;
    for (std::size_t k = 0; k < rings.size(); ++k)
        rings[k] = Ellipse(centre, BloomStopR[k] * rx, BloomStopR[k] * ry, RingSegments);
    const Color c1 = Fade(core, BloomStopA[1]);
    const Color c2 = Fade(core, BloomStopA[2]);
    // The fan covers the area from the centre to stop 1, and the two strips carry on to stops 2
    // and 3. Neighbouring pieces share both ring and colour, which leaves no visible step between
    // them.
    Fan(context, rings[1], centre, core, c1);
    Strip(context, rings[1], c1, rings[2], c2);
    Strip(context, rings[2], c2, rings[3], Fade(core, BloomStopA[3]));
}

void DepthMesh::LinearRamp(Context& context, const Rect& r, const Color& from, const Color& to, bool vertical)
{
    if (!HasArea(r) || (IsEmpty(from) && IsEmpty(to))) return;
    auto mesh = context.Allocate(4, 6);
    if (mesh.Vertices.size() != 4) return;
    // Vertices run clockwise from the top-left, and the top-left is from and the bottom-right is
    // to in both directions. Only the other two corners swap: a vertical ramp has from along the
    // whole top, a horizontal one along the whole left side.
    const Color& topRight = vertical ? from : to;
    const Color& bottomLeft = vertical ? to : from;
    mesh.Vertices[0] = Vertex({r.X, r.Y}, from);
    mesh.Vertices[1] = Vertex({r.X + r.Width, r.Y}, topRight);
    mesh.Vertices[2] = Vertex({r.X + r.Width, r.Y + r.Height}, to);
    mesh.Vertices[3] = Vertex({r.X, r.Y + r.Height}, bottomLeft);
    constexpr std::array<uint16_t, 6> kQuad{0, 1, 2, 2, 3, 0};
    std::copy(kQuad.begin(), kQuad.end(), mesh.Indices.begin());
}

void DepthMesh::LinearRamp(Context& context, bool vertical, const Rect& r, const Color& from, const Color& to)
{
    LinearRamp(context, r, from, to, vertical);
}

void DepthMesh::RadialRamp(Context& context, const Rect& r, Vec2 focus01, const Color& from, const Color& to)
{
    if (!HasArea(r) || (IsEmpty(from) && IsEmpty(to))) return;
    // focus01 is given in fractions of the box: (0.5, 0) in a 100 by 50 box at the origin is the
    // point (50, 0).
    const Vec2 focus{r.X + r.Width * focus01.X, r.Y + r.Height * focus01.Y};
    float reach = 0;
    // The farthest corner sets the reach so that the ramp is scaled to the whole box. For that
    // same focus the bottom corners are farthest, at hypot(50, 50), about 70.7.
    for (const Vec2 corner :
         {Vec2{r.X, r.Y}, Vec2{r.Right(), r.Y}, Vec2{r.Right(), r.Bottom()}, Vec2{r.X, r.Bottom()}})
        reach = std::max(reach, std::hypot(corner.X - focus.X, corner.Y - focus.Y));
    if (!(reach > 0)) return;
    // Laid down first so that any part of the box the circles leave uncovered still shows to.
    LinearRamp(context, r, to, to, true);
    std::array<std::vector<Vec2>, BloomStopR.size()> circles;
    for (std::size_t k = 0; k < circles.size(); ++k)
        circles[k] = Ellipse(focus, reach * BloomStopR[k], reach * BloomStopR[k], RingSegments);
    // Here BloomStopA weighs from against to, whereas Bloom uses it to scale alpha alone.
    const Color c1 = Mix(to, from, BloomStopA[1]);
    const Color c2 = Mix(to, from, BloomStopA[2]);
    Fan(context, circles[1], focus, from, c1);
    Strip(context, circles[1], c1, circles[2], c2);
    // The last ring ends in plain to, matching the base beneath. The circles are not cut to the
    // box, so a caller that needs its outline must clip the result, as GradientFill::PaintFill
    // does.
    Strip(context, circles[2], c2, circles[3], to);
}

} // namespace Casino::Client::Feel
