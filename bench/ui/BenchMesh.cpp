/*
 * Paints three separate pieces of coloured geometry into one context, as test art for the canvas
 * benchmark. Each helper asks the context for vertex and index storage of an exact size, then
 * fills all of it; indices count from the start of that helper's own allocation. Positions are
 * fixed and fit the 320 x 160 canvas declared in the header, so a change of size there has to be
 * followed here.
 */
#include "BenchMesh.h"

#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

using namespace Platform::Ui;

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr float kGridLeft = 10, kGridTop = 10, kGridWidth = 200, kGridHeight = 140;

// Each channel is a clamped ramp over the hue, which runs from 0 to 1: 0.5 gives no red and full
// green and blue, so cyan. Value scales all three towards black.
Color Hue(float h, float value)
{
    const float r = std::clamp(std::fabs(h * 6 - 3) - 1, 0.0f, 1.0f);
    const float g = std::clamp(2 - std::fabs(h * 6 - 2), 0.0f, 1.0f);
    const float b = std::clamp(2 - std::fabs(h * 6 - 4), 0.0f, 1.0f);
    return {r * value, g * value, b * value, 1};
}

void PaintGrid(MeshGenerationContext& context)
{
    constexpr int kVertexColumns = kColumns + 1, kVertexRows = kRows + 1;
    auto grid = context.Allocate(kVertexColumns * kVertexRows, kColumns * kRows * 6);
    // Without storage there is nothing to write to, so the grid is left out and the other shapes
    // are still tried.
    if (grid.Vertices.empty()) return;
    for (int row = 0; row < kVertexRows; ++row)
        for (int col = 0; col < kVertexColumns; ++col) {
            // The cast comes before the division, which would otherwise drop the fraction. The
            // middle vertex, column 4 of row 2, lands at (110, 80).
            const float u = static_cast<float>(col) / kColumns, v = static_cast<float>(row) / kRows;
            grid.Vertices[static_cast<std::size_t>(row * kVertexColumns + col)] = {
                {kGridLeft + u * kGridWidth, kGridTop + v * kGridHeight}, Hue(u * 0.85f, 1.0f - 0.6f * v)};
        }
    std::size_t i = 0;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            // Neighbouring quads share corners, so 45 vertices serve 32 quads. The first quad has
            // corners 0, 1, 9 and 10 and becomes triangles 0, 1, 10 and 0, 10, 9. Indices are
            // 16-bit, which limits how fine the grid can get.
            const auto tl = static_cast<uint16_t>(row * kVertexColumns + col);
            const auto tr = static_cast<uint16_t>(tl + 1);
            const auto bl = static_cast<uint16_t>(tl + kVertexColumns);
            const auto br = static_cast<uint16_t>(bl + 1);
            for (uint16_t index : {tl, tr, br, tl, br, bl})
                grid.Indices[i++] = index;
        }
}

void PaintSquare(MeshGenerationContext& context)
{
    auto square = context.Allocate(4, 6);
    if (square.Vertices.empty()) return;
    constexpr Color kMagenta{1, 0, 1, 1};
    const std::array<Vec2, 4> corners{{{260, 10}, {310, 10}, {310, 50}, {260, 50}}};
    for (std::size_t k = 0; k < corners.size(); ++k)
        square.Vertices[k] = {corners[k], kMagenta};
    const std::array<uint16_t, 6> indices{0, 1, 2, 0, 2, 3};
    std::copy(indices.begin(), indices.end(), square.Indices.begin());
}

void PaintTriangle(MeshGenerationContext& context)
{
    Painter2D& p = context.Painter();
    p.SetStrokeColor(Color::Rgba8(230, 237, 243));
    p.SetLineWidth(3);
    p.SetLineJoin(LineJoin::Round);
    p.BeginPath();
    p.MoveTo({225, 152});
    p.LineTo({315, 152});
    p.LineTo({270, 60});
    // Closing the path gives the starting corner a round join like the other two.
    p.ClosePath();
    p.Stroke();
    // Same corners as the outline, so the fill reaches the middle of the 3-unit stroke. The
    // outline is already stroked if this allocation comes back empty.
    auto triangle = context.Allocate(3, 3);
    if (triangle.Vertices.empty()) return;
    triangle.Vertices[0] = {{225, 152}, Color{1, 0, 0, 1}};
    triangle.Vertices[1] = {{315, 152}, Color{0, 1, 0, 1}};
    triangle.Vertices[2] = {{270, 60}, Color{0, 0, 1, 1}};
    for (uint16_t k = 0; k < 3; ++k)
        triangle.Indices[k] = k;
}

} // namespace

void BenchMesh::Paint(MeshGenerationContext& context)
{
    PaintGrid(context);
    PaintSquare(context);
    PaintTriangle(context);
}
