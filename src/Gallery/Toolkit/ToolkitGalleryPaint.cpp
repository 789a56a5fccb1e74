/*
 * Draws the gallery's three test pictures in fixed coordinates, without asking for the element's
 * size. PaintShapes runs five small painters over one Painter2D, PaintMesh writes vertices and
 * indices directly with a painter stroke in between, and PaintWheel layers discs and lines.
 * Painter settings such as colour, width, cap and join carry over from one helper to the next, so
 * each helper sets what it depends on or relies on a value restored before it.
 */
#include "Gallery/Toolkit/ToolkitGallery.h"

#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Casino::Gallery {

namespace Ui = Platform::Ui;

using Ui::Color;
using Ui::LineCap;
using Ui::LineJoin;
using Ui::Painter2D;
using Ui::Vec2;

namespace {

constexpr Color kInk = Color::Rgba8(230, 237, 243);
constexpr Color kGuide = Color::Rgba8(139, 152, 169);
constexpr Color kOrange = Color::Rgba8(210, 153, 34);
constexpr Color kBlue = Color::Rgba8(31, 111, 235);
constexpr float kAlphaFill = 0.55f;

// Strokes with whatever colour, width and cap are current, so callers set those first.
void Line(Painter2D& p, Vec2 a, Vec2 b)
{
    p.BeginPath();
    p.MoveTo(a);
    p.LineTo(b);
    p.Stroke();
}

// Only traces the closed path; the caller decides whether to fill or stroke it.
void Circle(Painter2D& p, Vec2 centre, float radius)
{
    p.BeginPath();
    Ui::PainterShapes::TraceCircle(p, centre, radius);
    p.ClosePath();
}

// Three thick lines with butt, round and square caps between thin guides at their end points.
void PaintCaps(Painter2D& p)
{
    // The guides mark the exact end points. A butt line stops on them, while round and square caps
    // reach half the width, 6 units, beyond.
    constexpr float kLeft = 22, kRight = 88, kWidth = 12;
    p.SetStrokeColor(kGuide);
    p.SetLineWidth(1);
    // Butt caps are set explicitly so the guides end exactly at 8 and 82.
    p.SetLineCap(LineCap::Butt);
    Line(p, {kLeft, 8}, {kLeft, 82});
    Line(p, {kRight, 8}, {kRight, 82});
    const std::array caps{LineCap::Butt, LineCap::Round, LineCap::Square};
    p.SetStrokeColor(kInk);
    p.SetLineWidth(kWidth);
    for (std::size_t i = 0; i < caps.size(); ++i) {
        p.SetLineCap(caps[i]);
        // Gives lines at y = 20, 45 and 70; with their 12 unit width they cover 14 to 76, inside
        // the guides' height.
        const float y = 20 + 25 * static_cast<float>(i);
        Line(p, {kLeft, y}, {kRight, y});
    }
}

// A mitre chevron beside a round one.
void PaintJoins(Painter2D& p)
{
    p.SetStrokeColor(kBlue);
    p.SetLineWidth(10);
    p.SetLineCap(LineCap::Butt);
    const std::array joins{LineJoin::Miter, LineJoin::Round};
    for (std::size_t i = 0; i < joins.size(); ++i) {
        // The chevrons start at x = 15 and 65 and are 40 wide, so 10 units lie between their end
        // points.
        const float x = 15 + 50 * static_cast<float>(i);
        p.SetLineJoin(joins[i]);
        p.BeginPath();
        p.MoveTo({x, 150});
        p.LineTo({x + 20, 105});
        p.LineTo({x + 40, 150});
        p.Stroke();
    }
    // Puts the mitre join back, because the round one set in the last pass would otherwise stay in
    // force for the painters that follow and set no join themselves.
    p.SetLineJoin(LineJoin::Miter);
}

// An S-shaped cubic and its control points.
void PaintCubic(Painter2D& p)
{
    const Vec2 start{120, 150}, c1{150, 0}, c2{186, 150}, end{222, 20};
    p.SetStrokeColor(kGuide);
    p.SetLineWidth(1);
    // The thin handles are drawn before the curve, so the curve lies over them where they cross.
    Line(p, start, c1);
    Line(p, end, c2);
    p.SetStrokeColor(kOrange);
    p.SetLineWidth(4);
    p.SetLineCap(LineCap::Round);
    p.BeginPath();
    p.MoveTo(start);
    p.BezierCurveTo(c1, c2, end);
    p.Stroke();
    p.SetFillColor(kInk);
    for (Vec2 c : {c1, c2}) {
        Circle(p, c, 4);
        p.Fill();
    }
}

// A filled wedge from 12 o'clock clockwise to 45 degrees, and the rest of the circle stroked.
void PaintArcs(Painter2D& p)
{
    const Vec2 centre{265, 45};
    constexpr float kRadius = 30;
    p.SetFillColor(kOrange);
    p.BeginPath();
    p.MoveTo(centre);
    // Angles are in degrees from 3 o'clock, growing clockwise because y points down: -90 is the
    // top and 45 the lower right. The arc continues the path from the centre, and closing it adds
    // the second straight side.
    p.Arc(centre, kRadius, -90, 45);
    p.ClosePath();
    p.Fill();
    p.SetStrokeColor(Color::Rgba8(63, 185, 80));
    p.SetLineWidth(6);
    p.SetLineCap(LineCap::Round);
    // A fresh path without a move to the centre keeps the stroke to the arc alone.
    p.BeginPath();
    // From 45 to 270 is 225 degrees, which with the wedge's 135 completes the circle, as 270 and
    // -90 are the same direction. The round caps run 3 units past each end, over the wedge's
    // edges.
    p.Arc(centre, kRadius, 45, 270);
    p.Stroke();
}

// Three translucent discs; where they overlap the colours mix.
void PaintAlphaDiscs(Painter2D& p)
{
    // Centres lie 30 or about 27 units apart, less than two radii (40), so each pair overlaps and
    // there is an area common to all three.
    const std::array<std::pair<Vec2, Color>, 3> discs{{
        {{245, 105}, Color{1, 0, 0, kAlphaFill}},
        {{275, 105}, Color{0, 1, 0, kAlphaFill}},
        {{260, 128}, Color{0, 0, 1, kAlphaFill}},
    }};
    for (const auto& [centre, colour] : discs) {
        p.SetFillColor(colour);
        Circle(p, centre, 20);
        p.Fill();
    }
}

// Each channel is a clamped ramp over six sectors. For h = 0.5, h * 6 is 3: red gives -1, clamped
// to 0, while green and blue both give 1, so the result is cyan. The value scales all three
// channels and alpha stays 1.
Color Hue(float h, float value)
{
    // h in 0..1 around the colour wheel.
    const float r = std::clamp(std::fabs(h * 6 - 3) - 1, 0.0f, 1.0f);
    const float g = std::clamp(2 - std::fabs(h * 6 - 2), 0.0f, 1.0f);
    const float b = std::clamp(2 - std::fabs(h * 6 - 4), 0.0f, 1.0f);
    return {r * value, g * value, b * value, 1};
}

} // namespace

void ToolkitGallery::PaintShapes(Ui::MeshGenerationContext& context)
{
    Painter2D& p = context.Painter();
    PaintCaps(p);
    PaintJoins(p);
    PaintCubic(p);
    PaintArcs(p);
    PaintAlphaDiscs(p);
}

void ToolkitGallery::PaintMesh(Ui::MeshGenerationContext& context)
{
    // A grid whose vertices run through the hues left to right and darken downward.
    constexpr int kColumns = 8, kRows = 4;
    constexpr float kLeft = 10, kTop = 10, kWidth = 200, kHeight = 140;
    constexpr int kVertexColumns = kColumns + 1, kVertexRows = kRows + 1;
    // Neighbouring cells share vertices, so 8 by 4 cells need 9 * 5 = 45 vertices, and two
    // triangles per cell make 192 indices.
    auto grid = context.Allocate(kVertexColumns * kVertexRows, kColumns * kRows * 6);
    // An allocation can come back empty; each mesh is tested before it is written, and an empty
    // one is simply left out.
    if (!grid.Vertices.empty()) {
        for (int row = 0; row < kVertexRows; ++row)
            for (int col = 0; col < kVertexColumns; ++col) {
                // Dividing by the cell count, not the vertex count, makes the last column and row
                // reach exactly 1, so the grid ends at x = 210 and y = 150.
                const float u = static_cast<float>(col) / kColumns, v = static_cast<float>(row) / kRows;
                // Stopping the hue at 0.85 keeps the right edge near magenta instead of wrapping
                // round to the red of the left edge. Brightness falls from 1 at the top to 0.4 at
                // the bottom.
                grid.Vertices[static_cast<std::size_t>(row * kVertexColumns + col)] = {
                    {kLeft + u * kWidth, kTop + v * kHeight}, Hue(u * 0.85f, 1.0f - 0.6f * v)};
            }
        std::size_t i = 0;
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kColumns; ++col) {
                // Vertices are stored row by row, so for row 1, column 2 the corners are tl = 11,
                // tr = 12, bl = 20 and br = 21.
                const auto tl = static_cast<uint16_t>(row * kVertexColumns + col);
                const auto tr = static_cast<uint16_t>(tl + 1);
                const auto bl = static_cast<uint16_t>(tl + kVertexColumns);
                const auto br = static_cast<uint16_t>(bl + 1);
                // Two triangles share the diagonal from top left to bottom right and wind the same
                // way.
                for (uint16_t index : {tl, tr, br, tl, br, bl})
                    grid.Indices[i++] = index;
            }
    }

    // A flat magenta square: one colour at a known place.
    auto square = context.Allocate(4, 6);
    if (!square.Vertices.empty()) {
        constexpr Color kMagenta{1, 0, 1, 1};
        const std::array<Vec2, 4> corners{{{260, 10}, {310, 10}, {310, 50}, {260, 50}}};
        for (std::size_t k = 0; k < corners.size(); ++k)
            square.Vertices[k] = {corners[k], kMagenta};
        // Indices count from the start of this allocation, not from the grid's vertices, so they
        // begin at 0 again.
        const std::array<uint16_t, 6> indices{0, 1, 2, 0, 2, 3};
        std::copy(indices.begin(), indices.end(), square.Indices.begin());
    }

    // Red, green and blue corners blended across one triangle, drawn after a painter outline
    // so that painter and mesh output interleave in call order.
    Painter2D& p = context.Painter();
    // The outline uses the same corners as the triangle below. The opaque mesh then covers the
    // inner half of the 3 unit stroke and leaves about 1.5 units showing around it.
    p.SetStrokeColor(kInk);
    p.SetLineWidth(3);
    p.SetLineJoin(LineJoin::Round);
    p.BeginPath();
    p.MoveTo({225, 152});
    p.LineTo({315, 152});
    p.LineTo({270, 60});
    p.ClosePath();
    p.Stroke();
    auto triangle = context.Allocate(3, 3);
    if (!triangle.Vertices.empty()) {
        triangle.Vertices[0] = {{225, 152}, Color{1, 0, 0, 1}};
        triangle.Vertices[1] = {{315, 152}, Color{0, 1, 0, 1}};
        triangle.Vertices[2] = {{270, 60}, Color{0, 0, 1, 1}};
        for (uint16_t k = 0; k < 3; ++k)
            triangle.Indices[k] = k;
    }
}

void ToolkitGallery::PaintWheel(Ui::MeshGenerationContext& context)
{
    // A rim with spokes; the element's rotation turns all of it.
    constexpr Vec2 kCentre{50, 50};
    constexpr float kRim = 44, kHub = 10;
    constexpr int kSpokes = 8;
    constexpr float kPi = 3.14159265f;
    Painter2D& p = context.Painter();
    p.SetFillColor(Color::Rgba8(22, 27, 34));
    Circle(p, kCentre, kRim);
    p.Fill();
    p.SetStrokeColor(kOrange);
    p.SetLineWidth(3);
    p.SetLineCap(LineCap::Round);
    for (int i = 0; i < kSpokes; ++i) {
        // Eight spokes stand 45 degrees apart, starting at 3 o'clock; i = 2 points straight down
        // to (50, 94).
        const float a = 2 * kPi * static_cast<float>(i) / kSpokes;
        Line(p, kCentre, {kCentre.X + kRim * std::cos(a), kCentre.Y + kRim * std::sin(a)});
    }
    // The rim comes after the spokes and spans radii 41.5 to 46.5, which hides their round ends at
    // 44 + 1.5.
    p.SetStrokeColor(kInk);
    p.SetLineWidth(5);
    Circle(p, kCentre, kRim);
    p.Stroke();
    p.SetFillColor(Color::Rgba8(229, 83, 75));
    Circle(p, {kCentre.X + kRim, kCentre.Y}, 6); // the rim mark shows which way it turned
    p.Fill();
    // Painted last, so the hub covers the point where all the spokes meet.
    p.SetFillColor(kInk);
    Circle(p, kCentre, kHub);
    p.Fill();
}

} // namespace Casino::Gallery
