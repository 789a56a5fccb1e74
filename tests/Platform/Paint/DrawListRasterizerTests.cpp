/*
 * Records paths and meshes into a draw list, replays the list through the rasterizer onto a small
 * Cairo-backed surface, and reads pixels back to compare with colours worked out by hand. Plain
 * tests draw at one pixel per unit; the MeshAtScale tests repeat the mesh checks at two scales, so
 * that both ways of shading meet the same expectations. The last tests compare the bounds computed
 * from a list with the pixels that list really inks. Probes sit away from edges unless the edge
 * itself is being tested, because anti-aliased pixels hold partial coverage.
 */
#include "PaintTestSupport.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;
using Ui::Vec2;

// The side of the unscaled surface in pixels. The shapes below are laid out by hand for 100, so
// changing it would move them off the surface or leave the probes wrong.
constexpr int kSize = 100;

struct Probe
{
    int X, Y;
    Ui::Color Expected;
};

// One drawing and the pixels to check in it. Each case is drawn with a new list, painter and
// surface, so colours, widths and paths set by one case cannot reach the next.
struct RasterCase
{
    const char* Name;
    std::function<void(Ui::Painter2D&)> Draw;
    std::vector<Probe> Probes;
};

// Runs the callback first, which just records commands, and replays them afterwards on the cleared
// surface. The Cairo context is destroyed before the surface is handed back, so nothing is still
// drawing to it when pixels are read.
Surface Rasterize(const std::function<void(Ui::Painter2D&)>& draw, Ui::Color background = kClear)
{
    Ui::DrawList list;
    Ui::Painter2D painter(list);
    draw(painter);
    Surface surface(kSize, kSize);
    surface.Clear(background);
    cairo_t* cr = cairo_create(surface.CairoSurface());
    DrawListRasterizer::Replay(cr, list);
    cairo_destroy(cr);
    return surface;
}

// Adds a closed subpath without beginning a new path, so two calls build one path with two
// squares. Both run clockwise on screen, which the fill-rule cases depend on.
void Square(Ui::Painter2D& p, float x, float y, float size)
{
    p.MoveTo({x, y});
    p.LineTo({x + size, y});
    p.LineTo({x + size, y + size});
    p.LineTo({x, y + size});
    p.ClosePath();
}

// Starting at the centre makes the arc's first radius a line of the path, and closing it adds the
// second. Angles are in degrees and y grows downwards, so 90 points down.
void Pie(Ui::Painter2D& p, float start, float end, bool anticlockwise)
{
    p.SetFillColor(kRed);
    p.MoveTo({50, 50});
    p.Arc({50, 50}, 40, start, end, anticlockwise);
    p.ClosePath();
    p.Fill();
}

// The stroke covers y from 45 to 55 between x = 20 and 80. Square and round caps add 5 at either
// end. The round-cap probe at (15, 45) has its centre 4.5 away from the end point on both axes, a
// distance of 6.4, so it falls outside the half disc but would be inside a square cap.
void Line(Ui::Painter2D& p, Ui::LineCap cap)
{
    p.SetStrokeColor(kRed);
    p.SetLineWidth(10);
    p.SetLineCap(cap);
    p.MoveTo({20, 50});
    p.LineTo({80, 50});
    p.Stroke();
}

void Chevron(Ui::Painter2D& p, Ui::LineJoin join)
{
    // The apex at (50, 20): a mitre reaches y ~ 8.8, a round join y = 15, a bevel y ~ 17.8.
    p.SetStrokeColor(kRed);
    // Half the width is 5, and each leg goes 30 across for 60 down, so the sine of half the apex
    // angle is 0.447. The mitre tip rises 5 / 0.447 = 11.2 above the apex and the bevel 5 * 0.447
    // = 2.2, which gives the heights above.
    p.SetLineWidth(10);
    p.SetLineJoin(join);
    p.MoveTo({20, 80});
    p.LineTo({50, 20});
    p.LineTo({80, 80});
    p.Stroke();
}

// With radius 30 the arc touches the top edge at (60, 10) and the right edge at (90, 40), about
// the centre (60, 40). The pixel at (88, 12) is 39.6 from that centre and stays clear. With radius
// 0 the path must still go through the corner point itself.
void RoundedCorner(Ui::Painter2D& p, float radius)
{
    p.SetFillColor(kRed);
    p.MoveTo({10, 10});
    p.ArcTo({90, 10}, {90, 90}, radius);
    p.LineTo({90, 90});
    p.LineTo({10, 90});
    p.ClosePath();
    p.Fill();
}

TEST(DrawListRasterizerTests, PixelsAtKnownPoints)
{
    const RasterCase cases[] = {
        {"fill",
         [](Ui::Painter2D& p) {
             p.SetFillColor(kRed);
             Square(p, 20, 20, 40);
             p.Fill();
         },
         {{40, 40, kRed}, {10, 10, kClear}, {61, 40, kClear}}},
        {"non-zero fills a same-direction inner square",
         [](Ui::Painter2D& p) {
             p.SetFillColor(kRed);
             Square(p, 10, 10, 80);
             Square(p, 30, 30, 40);
             // Both squares wind the same way, so the inner area has winding number 2, which is
             // not zero and is filled.
             p.Fill(Ui::FillRule::NonZero);
         },
         {{50, 50, kRed}, {20, 20, kRed}}},
        {"even-odd leaves the inner square empty",
         [](Ui::Painter2D& p) {
             p.SetFillColor(kRed);
             Square(p, 10, 10, 80);
             Square(p, 30, 30, 40);
             // A ray from the inner area crosses two edges, an even number, so the same path now
             // leaves a hole.
             p.Fill(Ui::FillRule::EvenOdd);
         },
         {{50, 50, kClear}, {20, 20, kRed}}},
        {"an arc from 0 to 90 degrees turns clockwise on screen, into the lower right",
         [](Ui::Painter2D& p) { Pie(p, 0, 90, false); },
         {{70, 70, kRed}, {70, 30, kClear}, {30, 70, kClear}}},
        {"the same arc anticlockwise covers the other three quarters",
         [](Ui::Painter2D& p) { Pie(p, 0, 90, true); },
         {{70, 70, kClear}, {70, 30, kRed}, {30, 70, kRed}}},
        {"an arc starting at 180 begins on the left",
         [](Ui::Painter2D& p) { Pie(p, 180, 270, false); },
         {{30, 30, kRed}, {70, 30, kClear}, {30, 70, kClear}}},
        {"stroke width spreads half each side",
         [](Ui::Painter2D& p) { Line(p, Ui::LineCap::Butt); },
         {{50, 46, kRed}, {50, 53, kRed}, {50, 57, kClear}, {50, 42, kClear}}},
        {"butt caps stop at the end point",
         [](Ui::Painter2D& p) { Line(p, Ui::LineCap::Butt); },
         {{16, 50, kClear}, {83, 50, kClear}}},
        {"square caps extend by half the width",
         [](Ui::Painter2D& p) { Line(p, Ui::LineCap::Square); },
         {{16, 50, kRed}, {16, 46, kRed}, {83, 53, kRed}}},
        {"round caps extend as a half disc",
         [](Ui::Painter2D& p) { Line(p, Ui::LineCap::Round); },
         {{16, 50, kRed}, {15, 45, kClear}, {84, 54, kClear}}},
        {"mitre join reaches past the apex",
         [](Ui::Painter2D& p) { Chevron(p, Ui::LineJoin::Miter); },
         {{50, 12, kRed}, {50, 16, kRed}}},
        {"round join ends at the apex disc",
         [](Ui::Painter2D& p) { Chevron(p, Ui::LineJoin::Round); },
         {{50, 12, kClear}, {50, 16, kRed}}},
        {"bevel join cuts below the disc",
         [](Ui::Painter2D& p) { Chevron(p, Ui::LineJoin::Bevel); },
         {{50, 12, kClear}, {50, 16, kClear}, {50, 20, kRed}}},
        {"cubic passes through its midpoint",
         [](Ui::Painter2D& p) {
             p.SetStrokeColor(kRed);
             p.SetLineWidth(4);
             p.MoveTo({10, 50});
             // At its midpoint a cubic weighs its points 1, 3, 3, 1 over 8: y = (50 + 30 + 30 +
             // 50) / 8 = 20 and x = 50. The curve never reaches the control points' height of 10,
             // which the last probe checks.
             p.BezierCurveTo({10, 10}, {90, 10}, {90, 50});
             p.Stroke();
         },
         {{50, 20, kRed}, {50, 50, kClear}, {50, 10, kClear}}},
        {"arc-to rounds the corner",
         [](Ui::Painter2D& p) { RoundedCorner(p, 30); },
         {{88, 12, kClear}, {70, 30, kRed}, {50, 12, kRed}, {88, 50, kRed}}},
        {"arc-to with no radius keeps the corner square",
         [](Ui::Painter2D& p) { RoundedCorner(p, 0); },
         {{88, 12, kRed}}},
        {"arc-to rounds a left turn the other way round",
         [](Ui::Painter2D& p) {
             p.SetFillColor(kRed);
             p.MoveTo({90, 10});
             // The path runs left and then down, so this corner turns anticlockwise. The arc's
             // centre is (40, 40); sweeping the wrong way round would bulge the shape instead of
             // cutting the corner.
             p.ArcTo({10, 10}, {10, 90}, 30);
             p.LineTo({10, 90});
             p.LineTo({90, 90});
             p.ClosePath();
             p.Fill();
         },
         {{12, 12, kClear}, {30, 30, kRed}, {50, 12, kRed}, {12, 50, kRed}}},
        {"fill colours carry alpha",
         [](Ui::Painter2D& p) {
             p.SetFillColor(kRed.WithAlpha(0.5f));
             Square(p, 0, 0, 50);
             p.Fill();
         },
         {{25, 25, kRed.WithAlpha(0.5f)}, {75, 75, kClear}}},
    };
    for (const RasterCase& c : cases) {
        // One test runs the whole table, so the trace is what names the case when a probe fails.
        SCOPED_TRACE(c.Name);
        const Surface surface = Rasterize(c.Draw);
        for (const Probe& probe : c.Probes)
            EXPECT_TRUE(ColourNear(surface.ColorAt(probe.X, probe.Y), probe.Expected, 0.1f))
                << "at " << probe.X << ", " << probe.Y;
    }
}

TEST(DrawListRasterizerTests, HalfTransparentFillBlendsOverWhatIsBelow)
{
    const Surface surface = Rasterize(
        [](Ui::Painter2D& p) {
            p.SetFillColor(kRed.WithAlpha(0.5f));
            Square(p, 0, 0, 50);
            p.Fill();
        },
        kBlue);
    // Half of red plus half of the blue below gives 0.5 in both channels, and the alpha stays 1
    // because the background is opaque.
    EXPECT_TRUE(ColourNear(surface.ColorAt(25, 25), {0.5f, 0, 0.5f, 1}, 0.02f));
    EXPECT_TRUE(ColourNear(surface.ColorAt(75, 75), kBlue, 0.01f));
}

// There are three vertices whatever the indices say, so a caller can pass an index out of range on
// purpose. The element and context end with this function while the list is replayed later, so the
// list must hold the mesh data by itself.
Ui::DrawList TriangleMesh(std::vector<uint16_t> indices)
{
    Ui::DrawList list;
    auto element = std::make_shared<Ui::Element>();
    Ui::MeshGenerationContext context(*element, list);
    auto mesh = context.Allocate(3, indices.size());
    mesh.Vertices[0] = {{10, 10}, kRed};
    mesh.Vertices[1] = {{90, 10}, kGreen};
    mesh.Vertices[2] = {{10, 90}, kBlue};
    std::copy(indices.begin(), indices.end(), mesh.Indices.begin());
    return list;
}

// Replays a finished list. Unlike the overload taking a callback it does not clear the surface, so
// tests that expect 0 outside a shape rely on a new Surface starting out transparent.
Surface Rasterize(const Ui::DrawList& list)
{
    Surface surface(kSize, kSize);
    cairo_t* cr = cairo_create(surface.CairoSurface());
    DrawListRasterizer::Replay(cr, list);
    cairo_destroy(cr);
    return surface;
}

TEST(DrawListRasterizerTests, MeshTrianglesShadeBetweenTheirVertexColours)
{
    const Surface surface = Rasterize(TriangleMesh({0, 1, 2}));
    const Ui::Color nearRed = surface.ColorAt(14, 14);
    const Ui::Color nearGreen = surface.ColorAt(80, 14);
    const Ui::Color nearBlue = surface.ColorAt(14, 80);
    EXPECT_GT(nearRed.R, 0.8f);
    EXPECT_GT(nearGreen.G, 0.7f);
    EXPECT_GT(nearBlue.B, 0.7f);
    // The pixel's centre, 36.5, is 26.5 / 80 = 0.33 of the way to both green and blue, which
    // leaves about the same share for red.
    const Ui::Color middle = surface.ColorAt(36, 36); // the centroid mixes all three
    EXPECT_GT(middle.R, 0.2f);
    EXPECT_GT(middle.G, 0.2f);
    EXPECT_GT(middle.B, 0.2f);
    EXPECT_EQ(surface.PixelAt(80, 80), 0u); // beyond the hypotenuse
}

TEST(DrawListRasterizerTests, MeshIndicesOutOfRangeDrawNothing)
{
    // Vertex 7 does not exist among the three. The whole triangle must be dropped, not drawn from
    // the two valid corners.
    const Surface surface = Rasterize(TriangleMesh({0, 1, 7}));
    EXPECT_EQ(InkPixels(surface, {0, 0, kSize, kSize}), 0);
}

TEST(DrawListRasterizerTests, MeshesAndPathsDrawInCallOrder)
{
    Ui::DrawList list;
    auto element = std::make_shared<Ui::Element>();
    Ui::MeshGenerationContext context(*element, list);
    Ui::Painter2D& p = context.Painter();
    p.SetFillColor(kYellow);
    Square(p, 0, 0, 100);
    p.Fill(); // under the mesh
    auto mesh = context.Allocate(3, 3);
    mesh.Vertices[0] = {{0, 0}, kBlue};
    mesh.Vertices[1] = {{100, 0}, kBlue};
    mesh.Vertices[2] = {{0, 100}, kBlue};
    mesh.Indices[0] = 0;
    mesh.Indices[1] = 1;
    mesh.Indices[2] = 2;
    // Starts a new path. If the yellow square were still part of the current one, the red fill
    // would cover the whole surface and hide the mesh.
    p.BeginPath();
    p.SetFillColor(kRed);
    Square(p, 5, 5, 10);
    p.Fill(); // over the mesh
    const Surface surface = Rasterize(list);
    EXPECT_TRUE(ColourNear(surface.ColorAt(10, 10), kRed));
    EXPECT_TRUE(ColourNear(surface.ColorAt(30, 30), kBlue));
    EXPECT_TRUE(ColourNear(surface.ColorAt(90, 90), kYellow));
}

// One triangle of a square split along its diagonal from (10, 10) to (90, 90), as a mesh of its own.
void AddHalfSquare(Ui::MeshGenerationContext& context, Vec2 corner, Ui::Color tint)
{
    // The corner picks the half: (90, 10) is the upper right and (10, 90) the lower left. The two
    // wind in opposite directions, so a mesh must draw whichever way its triangle turns. A
    // separate allocation per call puts the shared diagonal between two meshes and not inside one.
    auto mesh = context.Allocate(3, 3);
    mesh.Vertices[0] = {{10, 10}, tint};
    mesh.Vertices[1] = {corner, tint};
    mesh.Vertices[2] = {{90, 90}, tint};
    mesh.Indices[0] = 0;
    mesh.Indices[1] = 1;
    mesh.Indices[2] = 2;
}

TEST(DrawListRasterizerTests, TranslucentMeshesSharingAnEdgeShowNoSeam)
{
    Ui::DrawList list;
    auto element = std::make_shared<Ui::Element>();
    Ui::MeshGenerationContext context(*element, list);
    const Ui::Color halfGreen{0, 1, 0, 0.4f};
    AddHalfSquare(context, {90, 10}, halfGreen);
    AddHalfSquare(context, {10, 90}, halfGreen);
    const Surface surface = Rasterize(list);
    // Anti-aliasing both sides of the diagonal would show here: two half-covered layers of alpha
    // 0.2 blend to 0.2 + 0.2 * 0.8 = 0.36, outside the tolerance of 0.02 around 0.4. Drawing the
    // pixel fully twice would give 0.64.
    for (int d = 20; d <= 80; d += 5) {
        EXPECT_TRUE(ColourNear(surface.ColorAt(d, d), halfGreen, 0.02f)) << "on the shared edge at " << d;
        EXPECT_TRUE(ColourNear(surface.ColorAt(d + 3, d), halfGreen, 0.02f)) << "beside it at " << d;
    }
}

TEST(DrawListRasterizerTests, MeshOuterEdgesAreAntiAliased)
{
    Ui::DrawList list;
    auto element = std::make_shared<Ui::Element>();
    Ui::MeshGenerationContext context(*element, list);
    AddHalfSquare(context, {90, 10}, kGreen);
    const Surface surface = Rasterize(list);
    // The diagonal from (10, 10) to (90, 90) runs through these pixels' centres: about half covered.
    for (int d = 20; d <= 80; d += 10) {
        const Ui::Color onEdge = surface.ColorAt(d, d);
        EXPECT_GT(onEdge.A, 0.25f) << "at " << d;
        EXPECT_LT(onEdge.A, 0.75f) << "at " << d;
        EXPECT_TRUE(ColourNear(surface.ColorAt(d + 3, d), kGreen, 0.02f)) << "inside at " << d;
        // The half drawn lies where x is greater than y, so two pixels to the left of the diagonal
        // must be untouched, to the bit.
        EXPECT_EQ(surface.PixelAt(d - 2, d), 0u) << "outside at " << d;
    }
}

// Meshes drawn at a scale cover many device pixels and are shaded apart from Cairo's mesh
// patterns (which are slow on large areas); at either scale they must look the same.
struct MeshScaleCase
{
    const char* Why;
    // Device pixels per unit of the list's coordinates. At 4 the surface is 400 pixels wide and
    // the 80-unit square covers 320 by 320 of them.
    double Scale;
};

// Draws a list at the row's scale and lets tests probe it in the list's own coordinates. Draw must
// come before At or TakeSurface, and again after TakeSurface, which leaves the fixture without a
// surface.
class MeshAtScale : public ::testing::TestWithParam<MeshScaleCase>
{
protected:
    // The list drawn at the row's scale; probes take unscaled coordinates.
    void Draw(const Ui::DrawList& list)
    {
        const double scale = GetParam().Scale;
        // A new surface for each call, so a test that draws several lists never blends one over
        // another.
        _surface =
            std::make_unique<Surface>(static_cast<int>(kSize * scale), static_cast<int>(kSize * scale));
        cairo_t* cr = cairo_create(_surface->CairoSurface());
        cairo_scale(cr, scale, scale);
        DrawListRasterizer::Replay(cr, list);
        cairo_destroy(cr);
    }
    // Truncates to the device pixel that holds the point: at scale 4, (50, 15) reads pixel (200,
    // 60). The colour belongs to that pixel's centre and not to the exact point, which matters
    // where colours are interpolated.
    [[nodiscard]] Ui::Color At(double x, double y) const
    {
        const double scale = GetParam().Scale;
        return _surface->ColorAt(static_cast<int>(x * scale), static_cast<int>(y * scale));
    }

    // Hands the drawing over so that it outlives the next Draw, which lets a test compare two
    // drawings made by the same fixture.
    [[nodiscard]] Surface TakeSurface()
    {
        Surface taken = std::move(*_surface);
        _surface.reset();
        return taken;
    }

private:
    // Null until the first Draw and again after TakeSurface.
    std::unique_ptr<Surface> _surface;
};

TEST_P(MeshAtScale, ShadesBarycentricallyBetweenVertexColours)
{
    Draw(TriangleMesh({0, 1, 2}));
    // (10, 10) red, (90, 10) green, (10, 90) blue: at (x, y) green weighs (x - 10) / 80, blue (y - 10) / 80.
    for (const auto& [x, y] : {std::pair{20.0, 20.0}, std::pair{50.0, 15.0}, std::pair{15.0, 60.0},
                               std::pair{40.0, 40.0}, std::pair{30.0, 55.0}}) {
        const double scale = GetParam().Scale;
        // Moves the probe to the centre of the pixel At reads, back in list units. For x = 20 that
        // is 20.5 at scale 1 and 20.125 at scale 4, so green weighs 0.131 or 0.127.
        const double cx = (std::floor(x * scale) + 0.5) / scale, cy = (std::floor(y * scale) + 0.5) / scale;
        const float green = static_cast<float>((cx - 10) / 80), blue = static_cast<float>((cy - 10) / 80);
        EXPECT_TRUE(ColourNear(At(x, y), {1 - green - blue, green, blue, 1}, 0.02f))
            << "at " << x << ", " << y;
    }
}

TEST_P(MeshAtScale, TranslucentNeighboursShowNoSeam)
{
    Ui::DrawList list;
    auto element = std::make_shared<Ui::Element>();
    Ui::MeshGenerationContext context(*element, list);
    const Ui::Color halfGreen{0, 1, 0, 0.4f};
    AddHalfSquare(context, {90, 10}, halfGreen);
    AddHalfSquare(context, {10, 90}, halfGreen);
    Draw(list);
    for (double d = 20; d <= 80; d += 5) {
        EXPECT_TRUE(ColourNear(At(d, d), halfGreen, 0.02f)) << "on the shared edge at " << d;
        // One unit along is the next pixel at scale 1 and four pixels away at scale 4, so the
        // smaller scale checks right beside the edge.
        EXPECT_TRUE(ColourNear(At(d + 1, d), halfGreen, 0.02f)) << "beside it at " << d;
    }
}

TEST_P(MeshAtScale, OuterEdgesAreAntiAliasedAndNothingLeaksPast)
{
    Ui::DrawList list;
    auto element = std::make_shared<Ui::Element>();
    Ui::MeshGenerationContext context(*element, list);
    AddHalfSquare(context, {90, 10}, kGreen);
    Draw(list);
    const double pixel = 1 / GetParam().Scale;
    for (double d = 20; d <= 80; d += 10) {
        // The diagonal runs through this pixel's centre: about half covered.
        const Ui::Color onEdge = At(d + pixel / 2, d + pixel / 2);
        EXPECT_GT(onEdge.A, 0.25f) << "at " << d;
        EXPECT_LT(onEdge.A, 0.75f) << "at " << d;
        EXPECT_TRUE(ColourNear(At(d + 3, d), kGreen, 0.02f)) << "inside at " << d;
        EXPECT_EQ(At(d - 2, d).A, 0.0f) << "outside at " << d;
        // Two device pixels up is y = 8 at scale 1 and 9.5 at scale 4. That skips the row touching
        // the edge and checks the one beyond it.
        EXPECT_EQ(At(d, 10 - 2 * pixel).A, 0.0f) << "above the top edge at " << d;
    }
}

// The largest difference of one premultiplied channel, in 1/255 steps, over two surfaces.
int LargestChannelStep(const Surface& a, const Surface& b)
{
    // The loops take their limits from a, so both surfaces must have the same size. The four
    // channels are compared alike, whatever their order in the pixel.
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (int shift = 0; shift < 32; shift += 8) {
                // The cast to int comes before the subtraction, because an unsigned difference
                // would wrap when b is the larger.
                const int pa = static_cast<int>((a.PixelAt(x, y) >> shift) & 0xFF);
                const int pb = static_cast<int>((b.PixelAt(x, y) >> shift) & 0xFF);
                largest = std::max(largest, std::abs(pa - pb));
            }
    return largest;
}

TEST_P(MeshAtScale, OneColourMeshesDrawAsShadedOnes)
{
    // A tint a hair off on one corner takes the shading path; the one-colour mesh must match it
    // pixel for pixel, fringes and shared edge included.
    const Ui::Color tint{0.2f, 0.8f, 0.4f, 0.6f};
    // The alpha differs by 0.0001, or 0.026 of a 1/255 step. That is enough to make the corners
    // unequal as floats but too little to move a channel by more than a rounding step, hence the
    // limit of 1 below.
    const Ui::Color hairOff{0.2f, 0.8f, 0.4f, 0.6001f};
    const auto draw = [this](Ui::Color corner) {
        Ui::DrawList list;
        auto element = std::make_shared<Ui::Element>();
        Ui::MeshGenerationContext context(*element, list);
        // This half has one colour in both drawings; the corner passed in changes the second mesh
        // alone. The shared diagonal therefore also joins a one-colour mesh to a shaded one.
        AddHalfSquare(context, {90, 10}, {0.2f, 0.8f, 0.4f, 0.6f});
        auto mesh = context.Allocate(3, 3);
        mesh.Vertices[0] = {{10, 10}, corner};
        mesh.Vertices[1] = {{10, 90}, {0.2f, 0.8f, 0.4f, 0.6f}};
        mesh.Vertices[2] = {{90, 90}, {0.2f, 0.8f, 0.4f, 0.6f}};
        mesh.Indices[0] = 0;
        mesh.Indices[1] = 1;
        mesh.Indices[2] = 2;
        Draw(list);
        return TakeSurface();
    };
    const Surface one = draw(tint);
    const Surface shaded = draw(hairOff);
    EXPECT_LE(LargestChannelStep(one, shaded), 1);
    EXPECT_TRUE(ColourNear(one.ColorAt(one.Width() / 2, one.Height() / 3), tint, 0.01f));
    EXPECT_EQ(one.PixelAt(0, 0), 0u);
}

TEST_P(MeshAtScale, VerticalRampsShadeEachRowOneColour)
{
    // A rectangle from red at y = 10 to blue at y = 90, as a backdrop's ramp is built.
    Ui::DrawList list;
    auto element = std::make_shared<Ui::Element>();
    Ui::MeshGenerationContext context(*element, list);
    const Ui::Color top = kRed, bottom = kBlue;
    auto mesh = context.Allocate(4, 6);
    mesh.Vertices[0] = {{10, 10}, top};
    mesh.Vertices[1] = {{90, 10}, top};
    mesh.Vertices[2] = {{90, 90}, bottom};
    mesh.Vertices[3] = {{10, 90}, bottom};
    // Splits the rectangle along the diagonal from top left to bottom right, so a row crosses both
    // triangles and a mismatch between them would show along it.
    for (std::size_t i = 0; i < 6; ++i)
        mesh.Indices[i] = std::array<uint16_t, 6>{0, 1, 2, 0, 2, 3}[i];
    Draw(list);
    const double scale = GetParam().Scale;
    for (const double y : {15.0, 30.0, 50.0, 70.0, 85.0}) {
        const double cy = (std::floor(y * scale) + 0.5) / scale;
        // How far the row's centre lies down the ramp: for y = 50 at scale 1 it is (50.5 - 10) /
        // 80 = 0.506, a little more blue than red.
        const float share = static_cast<float>((cy - 10) / 80);
        const Ui::Color left = At(15, y);
        EXPECT_TRUE(ColourNear(left, {1 - share, 0, share, 1}, 0.02f)) << "at row " << y;
        // Pixels of a row are held to the leftmost probe within 2 steps of 255, tighter than the
        // 0.02 (about 5 steps) allowed against the computed colour.
        for (const double x : {30.0, 50.0, 85.0})
            EXPECT_TRUE(ColourNear(At(x, y), left, 2.0f / 255)) << "along row " << y << " at " << x;
    }
}

// A quad from (10, 10) to (90, 90), red at the top and blue at the bottom, as `indices` of its
// corners (0 top left, 1 top right, 2 bottom right, 3 bottom left, 4 the middle).
Ui::DrawList Quad(std::vector<uint16_t> indices, Vec2 shift = {0, 0})
{
    Ui::DrawList list;
    auto element = std::make_shared<Ui::Element>();
    Ui::MeshGenerationContext context(*element, list);
    auto mesh = context.Allocate(5, indices.size());
    // The average of red and blue, which is what the ramp has at half height. A fan through this
    // vertex thus describes the same shading as a split quad. Index lists that never name vertex 4
    // leave it unused.
    const Ui::Color middle{0.5f, 0, 0.5f, 1};
    mesh.Vertices[0] = {{10 + shift.X, 10 + shift.Y}, kRed};
    mesh.Vertices[1] = {{90 + shift.X, 10 + shift.Y}, kRed};
    mesh.Vertices[2] = {{90 + shift.X, 90 + shift.Y}, kBlue};
    mesh.Vertices[3] = {{10 + shift.X, 90 + shift.Y}, kBlue};
    mesh.Vertices[4] = {{50 + shift.X, 50 + shift.Y}, middle};
    std::copy(indices.begin(), indices.end(), mesh.Indices.begin());
    return list;
}

TEST_P(MeshAtScale, AQuadOnWholePixelsIsClippedAsItsOutline)
{
    // Split along either diagonal or fanned from the middle, the same quad covers the same pixels.
    // Cairo's mesh patterns shade a fan a level or so apart from a split quad; a wrong clip
    // would differ by a whole edge pixel.
    constexpr int kShading = 3;
    Draw(Quad({0, 1, 2, 2, 3, 0}));
    // Taken before the next Draw, which would otherwise replace this drawing.
    const Surface alongOne = TakeSurface();
    Draw(Quad({1, 2, 3, 3, 0, 1}));
    const Surface alongOther = TakeSurface();
    Draw(Quad({0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}));
    const Surface fanned = TakeSurface();
    EXPECT_LE(LargestChannelStep(alongOne, fanned), kShading);
    EXPECT_LE(LargestChannelStep(alongOther, fanned), kShading);
    // Off whole pixels its edges are anti-aliased as before.
    Draw(Quad({0, 1, 2, 2, 3, 0}, {0.5f, 0.5f}));
    // At scale 1 the shift puts the edges at 10.5 and 90.5, halfway across a pixel, so the border
    // pixels hold partial coverage that must agree between the split and the fanned quad.
    const Surface halfOff = TakeSurface();
    Draw(Quad({0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}, {0.5f, 0.5f}));
    EXPECT_LE(LargestChannelStep(halfOff, TakeSurface()), kShading);
}

TEST_P(MeshAtScale, TwoTrianglesOverlappingOnTheirTopEdgeLeaveTheBottomMiddleEmpty)
{
    // On the quad's four corners, but not a quad: the triangle below the middle is uncovered.
    Draw(Quad({0, 1, 2, 0, 1, 3}));
    // The triangles share the top edge, and their slanted sides cross at (50, 50). Six indices on
    // four corners with the bounds of a full quad are not enough to fill the outline: the area
    // between the crossing and the bottom edge belongs to neither triangle.
    EXPECT_EQ(At(50, 85).A, 0.0f);
    // Just past the first triangle's diagonal, where its anti-aliasing fringe is shaded but
    // clipped away: the pixel's square only touches the diagonal at its corner.
    const double pixel = 1 / GetParam().Scale;
    EXPECT_LT(At(60, 60 + pixel).A, 0.1f);
    EXPECT_GT(At(60 + pixel, 60).A, 0.9f);
    // Both triangles cover this point; the next two probes each lie in just one, left and right of
    // the gap.
    EXPECT_GT(At(50, 20).A, 0.9f);
    EXPECT_GT(At(15, 80).A, 0.9f);
    EXPECT_GT(At(85, 80).A, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Scales, MeshAtScale,
                         ::testing::Values(MeshScaleCase{"small mesh, Cairo shading", 1.0},
                                           MeshScaleCase{"large mesh, own shading", 4.0}),
                         TestNames::From(&MeshScaleCase::Why));

TEST(DrawListRasterizerTests, InkBoundsCoverStrokeWidthAndMeshes)
{
    Ui::DrawList list;
    Ui::Painter2D painter(list);
    // No commands have been recorded yet, so there is nothing to bound.
    EXPECT_TRUE(DrawListRasterizer::InkBounds(list).IsEmpty());
    painter.SetLineWidth(10);
    painter.MoveTo({20, 50});
    painter.LineTo({80, 50});
    painter.Stroke();
    const Ui::Rect stroke = DrawListRasterizer::InkBounds(list);
    // The path itself has no height. These bounds come from half the line width on either side of
    // y = 50, while the ends are expected to stop at the end points.
    EXPECT_NEAR(stroke.Top(), 45, 0.5f);
    EXPECT_NEAR(stroke.Bottom(), 55, 0.5f);
    EXPECT_NEAR(stroke.Left(), 20, 0.5f);
    EXPECT_NEAR(stroke.Right(), 80, 0.5f);

    const Ui::DrawList mesh = TriangleMesh({0, 1, 2});
    const Ui::Rect meshBounds = DrawListRasterizer::InkBounds(mesh);
    EXPECT_EQ(meshBounds, (Ui::Rect{10, 10, 80, 80}));
}

// The pixels InkBounds crosses hold every pixel the list draws, and reach no more than a pixel
// and a half past them on any side: round strokes and fills are bounded from their paths, without Cairo
// stroking them first.
struct InkCase
{
    const char* Name;
    std::function<void(Ui::Painter2D&)> Draw;
};

class InkBoundsOfDrawing : public ::testing::TestWithParam<InkCase>
{
};

TEST_P(InkBoundsOfDrawing, HoldEveryPixelDrawnAndLittleMore)
{
    Ui::DrawList list;
    Ui::Painter2D painter(list);
    GetParam().Draw(painter);
    const Ui::Rect bounds = DrawListRasterizer::InkBounds(list);
    // The same list is measured and drawn. The drawing has to fit on the surface, since ink cut
    // off at its border would make correct bounds look too large.
    const Surface surface = Rasterize(list);
    // Starts inside out, so the first inked pixel sets all four sides. If nothing is drawn, left
    // stays greater than right and the assertion after the loops stops the test.
    float left = kSize, top = kSize, right = 0, bottom = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The top byte is alpha, so even the faintest anti-aliased pixel counts as ink.
            if ((surface.PixelAt(x, y) >> 24) == 0) continue;
            left = std::min(left, static_cast<float>(x));
            top = std::min(top, static_cast<float>(y));
            // A pixel reaches from x to x + 1, so the far sides take the pixel's outer edge to be
            // comparable with the bounds.
            right = std::max(right, static_cast<float>(x + 1));
            bottom = std::max(bottom, static_cast<float>(y + 1));
        }
    ASSERT_LT(left, right) << "the case draws something";
    constexpr float kLoose = 1.5f;
    // An edge pixel is inked where the bounds only cross it.
    EXPECT_LE(std::floor(bounds.Left()), left);
    EXPECT_LE(std::floor(bounds.Top()), top);
    EXPECT_GE(std::ceil(bounds.Right()), right);
    EXPECT_GE(std::ceil(bounds.Bottom()), bottom);
    // The checks above catch bounds that are too small; these catch bounds that are too large,
    // with the exact values and not the rounded ones.
    EXPECT_GE(bounds.Left(), left - kLoose);
    EXPECT_GE(bounds.Top(), top - kLoose);
    EXPECT_LE(bounds.Right(), right + kLoose);
    EXPECT_LE(bounds.Bottom(), bottom + kLoose);
}

void RoundZigzag(Ui::Painter2D& p, float width)
{
    p.SetStrokeColor(kRed);
    p.SetLineWidth(width);
    p.SetLineCap(Ui::LineCap::Round);
    p.SetLineJoin(Ui::LineJoin::Round);
    p.MoveTo({12.3f, 80.6f});
    // Odd steps jump 4.5 further up, which gives a sharp join at each point. The points stay
    // within x 12.3 to 86.7 and y 20.9 to 80.6, leaving room on the surface for half of the widest
    // stroke used, 3.5.
    for (int i = 1; i <= 24; ++i)
        p.LineTo({12.3f + 3.1f * static_cast<float>(i),
                  80.6f - 2.4f * static_cast<float>(i) - (i % 2 ? 4.5f : 0)});
    p.Stroke();
}

// The names use underscores because they become test names unchanged, and GoogleTest accepts just
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Cases, InkBoundsOfDrawing,
    ::testing::Values(InkCase{"round_zigzag", [](Ui::Painter2D& p) { RoundZigzag(p, 7); }},
                      InkCase{"hairline", [](Ui::Painter2D& p) { RoundZigzag(p, 1); }},
                      InkCase{"disc",
                              [](Ui::Painter2D& p) {
                                  p.SetFillColor(kRed);
                                  // Fractional on purpose in centre and radius: the disc spans x
                                  // from 25.8 to 69.2, so its sides fall inside pixels and the
                                  // rounding in the checks matters.
                                  p.Arc({47.5f, 52.25f}, 21.7f, 0, 360);
                                  p.ClosePath();
                                  p.Fill();
                              }},
                      InkCase{"rounded_corner", [](Ui::Painter2D& p) { RoundedCorner(p, 30); }},
                      InkCase{"butt_line", [](Ui::Painter2D& p) { Line(p, Ui::LineCap::Butt); }},
                      InkCase{"mitre_chevron", [](Ui::Painter2D& p) { Chevron(p, Ui::LineJoin::Miter); }}),
    [](const ::testing::TestParamInfo<InkCase>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace Platform::Paint
