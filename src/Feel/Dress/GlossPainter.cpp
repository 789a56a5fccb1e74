#include "Feel/Dress/GlossPainter.h"

#include "Feel/Depth/MeshClip.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Color;
using Platform::Ui::MeshGenerationContext;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

constexpr bool kVertical = true;
constexpr bool kFades = true;
// Outline points closer than this are one point (a square corner's arc has no length).
constexpr float kSamePointPx = 1e-3f;

// A band's colours at its top and bottom.
struct BandColours
{
    Color Top, Bottom;
};

bool Shows(const GlossBand& band, float emptyAlpha)
{
    return band.Depth > 0 && band.Colour.A > emptyAlpha;
}

BandColours ColoursOf(const GlossBand& band)
{
    const Color far = band.Fades ? band.Colour.WithAlpha(0) : band.Colour;
    if (band.Edge == GlossEdge::Top) return {band.Colour, far};
    return {far, band.Colour};
}

// Where the band lies across the box, top to bottom.
std::pair<float, float> SpanOf(const Rect& box, const GlossBand& band)
{
    if (band.Edge == GlossEdge::Top) return {box.Y, box.Y + band.Depth};
    return {box.Bottom() - band.Depth, box.Bottom()};
}

Rect RampOf(const Rect& box, const GlossBand& band)
{
    return {box.X, SpanOf(box, band).first, box.Width, band.Depth};
}

// The part of a convex polygon on one side of a horizontal line (keepBelow: y >= lineY).
std::vector<Vec2> ClipHorizontal(const std::vector<Vec2>& polygon, float lineY, bool keepBelow)
{
    std::vector<Vec2> out;
    const auto inside = [&](Vec2 p) { return keepBelow ? p.Y >= lineY : p.Y <= lineY; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) {
            const float t = (lineY - a.Y) / (b.Y - a.Y);
            out.push_back({a.X + (b.X - a.X) * t, lineY});
        }
    }
    return out;
}

// A vertical two-colour ramp over the band y0..y1 of the outline: the same shading as a ramp
// quad across the band, cut to the rounded box so the corners stay clear.
void RoundedRamp(MeshGenerationContext& context, const std::vector<Vec2>& outline, float y0, float y1,
                 const Color& from, const Color& to)
{
    const auto band = ClipHorizontal(ClipHorizontal(outline, y0, true), y1, false);
    if (band.size() < 3 || !(y1 > y0)) return;
    auto mesh = context.Allocate(band.size(), (band.size() - 2) * 3);
    if (mesh.Vertices.size() != band.size()) return;
    for (std::size_t i = 0; i < band.size(); ++i)
        mesh.Vertices[i] = {band[i], Color::Lerp(from, to, (band[i].Y - y0) / (y1 - y0))};
    for (std::size_t i = 0; i + 2 < band.size(); ++i) {
        mesh.Indices[i * 3] = 0;
        mesh.Indices[i * 3 + 1] = static_cast<uint16_t>(i + 1);
        mesh.Indices[i * 3 + 2] = static_cast<uint16_t>(i + 2);
    }
}

// The outline without its repeated points, so each cut band is a clean fan.
std::vector<Vec2> DistinctPoints(const std::vector<Vec2>& outline)
{
    std::vector<Vec2> points;
    for (const Vec2& p : outline) {
        if (points.empty() || std::fabs(points.back().X - p.X) > kSamePointPx ||
            std::fabs(points.back().Y - p.Y) > kSamePointPx)
            points.push_back(p);
    }
    return points;
}

void CutEachBand(MeshGenerationContext& context, const GlossShape& shape, std::span<const GlossBand> bands)
{
    const bool square = std::all_of(shape.Radii.begin(), shape.Radii.end(), [](float r) { return !(r > 0); });
    const auto outline =
        square ? std::vector<Vec2>{}
               : DistinctPoints(DepthMesh::Outline(shape.Box, shape.Radii, shape.CornerSegments));
    for (const GlossBand& band : bands) {
        if (!Shows(band, shape.EmptyAlpha)) continue;
        const BandColours colours = ColoursOf(band);
        const auto [y0, y1] = SpanOf(shape.Box, band);
        if (square)
            DepthMesh::LinearRamp(context, RampOf(shape.Box, band), colours.Top, colours.Bottom, kVertical);
        else
            RoundedRamp(context, outline, y0, y1, colours.Top, colours.Bottom);
    }
}

void ClipTogether(MeshGenerationContext& context, const GlossShape& shape, std::span<const GlossBand> bands)
{
    Platform::Ui::DrawList scratch;
    MeshGenerationContext aside(context.VisualElement(), scratch);
    for (const GlossBand& band : bands) {
        if (!Shows(band, shape.EmptyAlpha)) continue;
        const BandColours colours = ColoursOf(band);
        DepthMesh::LinearRamp(aside, RampOf(shape.Box, band), colours.Top, colours.Bottom, kVertical);
    }
    if (scratch.Meshes.empty()) return;
    MeshClip::Into(context, scratch, DepthMesh::Outline(shape.Box, shape.Radii, shape.CornerSegments));
}

void HangFromEdge(MeshGenerationContext& context, const GlossShape& shape, std::span<const GlossBand> bands)
{
    const auto& r = shape.Radii;
    const float top = PainterShapes::FitCornerRadius(shape.Box, std::max(r[0], r[1]));
    const float bottom = PainterShapes::FitCornerRadius(shape.Box, std::max(r[3], r[2]));
    for (const GlossBand& band : bands) {
        if (!Shows(band, shape.EmptyAlpha)) continue;
        const BandColours colours = ColoursOf(band);
        if (band.Edge == GlossEdge::Top) {
            const auto edge = DepthMesh::TopEdge(shape.Box, top, shape.CornerSegments);
            const auto far = DepthMesh::AtDepth(edge, std::max(top, band.Depth));
            DepthMesh::OpenStrip(context, edge, colours.Top, far, colours.Bottom);
        } else {
            const auto edge = DepthMesh::BottomEdge(shape.Box, bottom, shape.CornerSegments);
            const auto far = DepthMesh::AtDepth(edge, -std::max(bottom, band.Depth));
            DepthMesh::OpenStrip(context, far, colours.Top, edge, colours.Bottom);
        }
    }
}

} // namespace

std::array<float, 4> GlossPainter::RadiiOf(const Platform::Ui::ResolvedStyle& style)
{
    return {style.BorderTopLeftRadius(), style.BorderTopRightRadius(), style.BorderBottomRightRadius(),
            style.BorderBottomLeftRadius()};
}

std::array<GlossBand, 3> GlossPainter::PaddedBands(const Platform::Ui::ResolvedStyle& style, float height,
                                                   bool shadeClearsSheen)
{
    const auto depth = [](float value, float most) {
        return std::isfinite(value) ? std::clamp(value, 0.0f, std::max(most, 0.0f)) : 0.0f;
    };
    const float sheen = depth(style.PaddingTop(), height);
    const float shade = depth(style.PaddingBottom(), shadeClearsSheen ? height - sheen : height);
    return {{
        {GlossEdge::Top, sheen, style.Color(), kFades},
        {GlossEdge::Bottom, shade, style.BorderBottomColor(), kFades},
        {GlossEdge::Top, depth(style.PaddingLeft(), height), style.BorderTopColor(), !kFades},
    }};
}

void GlossPainter::Paint(MeshGenerationContext& context, const GlossShape& shape,
                         std::span<const GlossBand> bands)
{
    switch (shape.Corners) {
    case GlossCorners::CutEachBand:
        CutEachBand(context, shape, bands);
        return;
    case GlossCorners::ClipTogether:
        ClipTogether(context, shape, bands);
        return;
    case GlossCorners::HangFromEdge:
        HangFromEdge(context, shape, bands);
        return;
    }
}

} // namespace Casino::Client::Feel
