// A translucent stroke drawn through its coverage comes out as Cairo's own stroke of it, to the
// bit, however the path runs (a chart's diagonal, a zigzag, a closed outline, a lone dot), over
// clear or painted pixels and under a scale; strokes drawn one after another leave nothing behind
// for the next; and what it cannot draw exactly is left to Cairo.

#include "PaintTestSupport.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/MaskedStroke.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using Ui::Color;
using Ui::Vec2;
using SurfacePtr = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

// The pixel index reported on a mismatch is split into x and y by this width, and the random
// zigzags take their ranges from both sizes.
constexpr int kWidth = 300;
constexpr int kHeight = 240;

// The surface starts as transparent black. The pointer holds its own reference, so the pixels can
// still be read after the context drawing on them is destroyed.
SurfacePtr Blank()
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight), cairo_surface_destroy};
}

// Cairo has drawn on the image, but off the strokes' way: their pixels start clear.
void Touch(cairo_t* cr)
{
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_rectangle(cr, kWidth - 2, kHeight - 2, 2, 2);
    cairo_fill(cr);
}

// A painted backdrop: translucent and opaque areas, so the blend over existing pixels is seen.
void Backdrop(cairo_t* cr)
{
    // The left half is translucent, the middle third of the right half (y 80 to 160) is opaque,
    // and the rest of the right half stays clear, so one long stroke can cross all three.
    cairo_set_source_rgba(cr, 0.1, 0.2, 0.6, 0.7);
    cairo_rectangle(cr, 0, 0, kWidth / 2.0, kHeight);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.9, 0.5, 0.1);
    cairo_rectangle(cr, kWidth / 2.0, kHeight / 3.0, kWidth / 2.0, kHeight / 3.0);
    cairo_fill(cr);
}

// Records the stroke through the painter and hands back only the first command of the list. The
// points must not be empty, since the first one is read unchecked; two equal points make a
// zero-length line.
Ui::DrawCommand Stroke(std::vector<Vec2> points, Color colour, float width,
                       Ui::LineCap cap = Ui::LineCap::Round, bool closed = false)
{
    Ui::DrawList list;
    Ui::Painter2D p(list);
    p.BeginPath();
    p.MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        p.LineTo(points[i]);
    if (closed) p.ClosePath();
    p.SetStrokeColor(colour);
    p.SetLineWidth(width);
    p.SetLineCap(cap);
    p.SetLineJoin(Ui::LineJoin::Round);
    p.Stroke();
    return list.Commands.front();
}

// Cairo's own stroke of the command, as the rasterizer drew it before.
void CairoStroke(cairo_t* cr, const Ui::DrawCommand& c)
{
    // Drops any path still on the context, which Cairo would otherwise stroke together with this
    // one.
    cairo_new_path(cr);
    DrawListRasterizer::AppendPath(cr, c.Path);
    cairo_set_line_width(cr, c.State.LineWidth);
    // Any cap but round is drawn as butt and the join is fixed to round, so this is a reference
    // only for commands with those settings.
    cairo_set_line_cap(cr, c.State.Cap == Ui::LineCap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, c.State.StrokeColor.R, c.State.StrokeColor.G, c.State.StrokeColor.B,
                          c.State.StrokeColor.A);
    cairo_stroke(cr);
    cairo_new_path(cr);
}

// A sampled exponential on a log axis, as a crash chart draws it: all but straight.
std::vector<Vec2> Chart(int n)
{
    // Gives n + 1 points, and n must be above zero because it divides. They run from (6, 232)
    // through about (141, 124) at the middle to about (276, 10).
    std::vector<Vec2> points;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        points.push_back({6 + t * 270, 232 - 222 * t + 3 * std::sin(t * 3.1f)});
    }
    return points;
}

std::vector<Vec2> Zigzag(uint32_t seed, int n)
{
    // The standard fixes this generator's sequence, so a seed gives the same points on each run.
    // They fall on quarter pixels, x from -10 to 289.75 and y from -10 to 229.75, so some lines
    // may leave the image at the left or top.
    std::mt19937 random(seed);
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i)
        points.push_back({static_cast<float>(random() % (kWidth * 4)) / 4.0f - 10,
                          static_cast<float>(random() % (kHeight * 4)) / 4.0f - 10});
    return points;
}

// The strokes are drawn in order on one context, so whatever an earlier one leaves behind shows up
// in the later ones.
struct StrokeCase
{
    const char* Name;
    std::vector<Ui::DrawCommand> Strokes;
    bool Painted; // over a painted backdrop rather than clear pixels
    double Scale; // the context's magnification
};

class MaskedStrokeTest : public ::testing::TestWithParam<int>
{
};

std::vector<StrokeCase> Cases()
{
    const Color glow{0.24f, 0.48f, 1.0f, 0.13f};
    const Color comet{0.56f, 0.7f, 1.0f, 0.29f};
    return {
        {"chart halo, comet and band over clear pixels",
         {Stroke(Chart(200), glow, 9), Stroke(Chart(60), comet, 20.5f),
          Stroke(Chart(40), {0.9f, 0.93f, 1, 0.62f}, 3)},
         false,
         1},
        {"chart over a painted backdrop", {Stroke(Chart(200), glow, 9)}, true, 1},
        {"chart at 1.5x", {Stroke(Chart(120), comet, 6)}, true, 1.5},
        {"zigzags with sharp turns, one after another",
         {Stroke(Zigzag(1, 12), {1, 0, 0, 0.5f}, 7), Stroke(Zigzag(2, 30), {0, 1, 0, 0.35f}, 2.5f),
          Stroke(Zigzag(3, 9), {0, 0, 1, 0.8f}, 30)},
         true,
         1},
        {"butt caps leaving the target",
         {Stroke(Zigzag(4, 16), {1, 1, 0, 0.4f}, 11, Ui::LineCap::Butt)},
         false,
         1},
        {"a closed outline",
         {Stroke({{40, 20}, {250, 60}, {180, 220}, {30, 150}}, comet, 5, Ui::LineCap::Round, true)},
         true,
         1},
        {"a lone dot and a line in one path",
         {[&] {
             // Both points are equal, so the round caps alone make a disc 12 across. The second
             // subpath is appended by hand because the helper records a single run of points.
             Ui::DrawCommand c = Stroke({{60, 30}, {60, 30}}, glow, 12);
             Ui::PathSegment move, line;
             move.P0 = {20, 40};
             line.Verb = Ui::PathVerb::LineTo;
             line.P0 = {200, 230};
             c.Path.push_back(move);
             c.Path.push_back(line);
             return c;
         }()},
         true,
         1},
    };
}

TEST_P(MaskedStrokeTest, DrawsCairosPixels)
{
    const StrokeCase c = Cases()[static_cast<std::size_t>(GetParam())];
    SurfacePtr ours = Blank(), cairos = Blank();
    cairo_t* a = cairo_create(ours.get());
    cairo_t* b = cairo_create(cairos.get());
    // Both images get the same start before the scale is set, so the backdrop covers the same
    // pixels at every magnification.
    for (cairo_t* cr : {a, b})
        c.Painted ? Backdrop(cr) : Touch(cr);
    cairo_scale(a, c.Scale, c.Scale);
    cairo_scale(b, c.Scale, c.Scale);
    for (const Ui::DrawCommand& stroke : c.Strokes) {
        // The result is checked as well as the pixels: it tells a refused stroke apart from one
        // drawn wrongly.
        EXPECT_TRUE(MaskedStroke::Draw(a, stroke, true))
            << c.Name << ": drawn by Cairo, not through its coverage";
        CairoStroke(b, stroke);
    }
    // A fill after the strokes blends over them, as Cairo's over its own.
    for (cairo_t* cr : {a, b}) {
        // This also catches state left on the context: a leftover path would be filled along with
        // the rectangle, and a changed operator would blend it differently.
        cairo_set_source_rgba(cr, 0.3, 0.9, 0.4, 0.45);
        cairo_rectangle(cr, 20, 20, 80, 80);
        cairo_fill(cr);
    }
    cairo_destroy(a);
    cairo_destroy(b);
    // Set only when a pixel differs. An index of 605 reads as x 5, y 2, as rows are 300 pixels
    // wide.
    uint32_t first = 0;
    EXPECT_EQ(Testing::DifferingImagePixels(ours.get(), cairos.get(), &first), 0)
        << c.Name << ": first at x " << first % kWidth << ", y " << first / kWidth;
}

// The range leaves out its end, so seven cases run as 0 to 6, and a row added to the table is
// picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Paths, MaskedStrokeTest, ::testing::Range(0, static_cast<int>(Cases().size())));

TEST(MaskedStroke, LeavesToCairoWhatItCannotDrawExactly)
{
    // The plain command that most rows copy and alter in one respect, so that a refusal can be put
    // down to that respect. The last check of this test shows that it is accepted unaltered.
    const Ui::DrawCommand line = Stroke(Chart(50), {1, 1, 1, 0.5f}, 4);
    struct Refusal
    {
        const char* Why;
        std::function<Ui::DrawCommand()> Command;
        std::function<void(cairo_t*)> Setup;
    };
    const std::vector<Refusal> refusals{
        {"an opaque colour (Cairo writes its spans itself)",
         [&] {
             auto c = line;
             c.State.StrokeColor.A = 1;
             return c;
         },
         [](cairo_t*) {}},
        {"mitred joins",
         [&] {
             auto c = line;
             c.State.Join = Ui::LineJoin::Miter;
             return c;
         },
         [](cairo_t*) {}},
        {"square caps",
         [&] {
             auto c = line;
             c.State.Cap = Ui::LineCap::Square;
             return c;
         },
         [](cairo_t*) {}},
        {"a curve in the path",
         [&] {
             auto c = line;
             Ui::PathSegment curve;
             curve.Verb = Ui::PathVerb::CubicTo;
             curve.P0 = {1, 1};
             curve.P1 = {2, 2};
             curve.P2 = {3, 3};
             c.Path.push_back(curve);
             return c;
         },
         [](cairo_t*) {}},
        {"a short stroke",
         [] {
             // Same colour and width as the plain line, but with two points instead of 51.
             return Stroke({{10, 10}, {200, 20}}, {1, 1, 1, 0.5f}, 4);
         },
         [](cairo_t*) {}},
        {"a wide stroke",
         [&] {
             // A width of 30 is accepted in the zigzag case above; 60 must be refused.
             auto c = line;
             c.State.LineWidth = 60;
             return c;
         },
         [](cairo_t*) {}},
        {"a clip", [&] { return line; },
         [](cairo_t* cr) {
             cairo_rectangle(cr, 0, 0, 100, 100);
             cairo_clip(cr);
         }},
        {"a pushed group", [&] { return line; }, [](cairo_t* cr) { cairo_push_group(cr); }},
        {"another operator", [&] { return line; },
         [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); }},
    };
    for (const Refusal& r : refusals) {
        // A new image and context for each row keep one row's clip, group or operator from causing
        // the next row's refusal.
        SurfacePtr surface = Blank();
        cairo_t* cr = cairo_create(surface.get());
        r.Setup(cr);
        // The flag is true here, so the refusal cannot come from the image counting as fresh.
        EXPECT_FALSE(MaskedStroke::Draw(cr, r.Command(), true)) << r.Why;
        cairo_destroy(cr);
    }
    SurfacePtr surface = Blank();
    cairo_t* cr = cairo_create(surface.get());
    // The image is blank for both calls and the command is the same, so the flag alone turns the
    // refusal into a drawn stroke.
    EXPECT_FALSE(MaskedStroke::Draw(cr, line, false)) << "a fresh image";
    EXPECT_TRUE(MaskedStroke::Draw(cr, line, true)) << "the plain case itself";
    cairo_destroy(cr);
}

// Through the rasterizer: a list that opens with a translucent stroke on a fresh image, then a fill
// and more strokes, as a chart's raster is drawn, comes out as Cairo's own replay of it.
TEST(MaskedStroke, ReplaysAListAsCairoDoes)
{
    Ui::DrawList list;
    list.Commands.push_back(Stroke(Chart(90), {0.2f, 0.4f, 0.9f, 0.3f}, 4));
    // The fill is recorded in a list of its own and its command copied over, which puts it between
    // the strokes.
    Ui::DrawList area;
    Ui::Painter2D p(area);
    p.BeginPath();
    // The area starts on the baseline below the curve's first point, follows the curve and returns
    // to the baseline at x 276, below its last.
    p.MoveTo({6, 236});
    for (const Vec2& v : Chart(90))
        p.LineTo(v);
    p.LineTo({276, 236});
    p.ClosePath();
    p.SetFillColor({0.2f, 0.5f, 1, 0.13f});
    p.Fill();
    list.Commands.push_back(area.Commands.front());
    list.Commands.push_back(Stroke(Chart(200), {0.24f, 0.48f, 1.0f, 0.13f}, 9));
    list.Commands.push_back(Stroke(Chart(60), {0.56f, 0.7f, 1.0f, 0.29f}, 14.7f));
    // Neither image is touched beforehand, unlike in the cases above, so the first stroke really
    // meets a fresh one.
    SurfacePtr ours = Blank(), cairos = Blank();
    cairo_t* a = cairo_create(ours.get());
    DrawListRasterizer::Replay(a, list);
    cairo_destroy(a);
    cairo_t* b = cairo_create(cairos.get());
    // The reference draws each command with plain Cairo calls. Whatever is not a stroke is taken
    // for a fill, which holds for the four commands recorded here.
    for (const Ui::DrawCommand& c : list.Commands) {
        if (c.Kind == Ui::DrawKind::Stroke) {
            CairoStroke(b, c);
            continue;
        }
        cairo_new_path(b);
        DrawListRasterizer::AppendPath(b, c.Path);
        cairo_set_source_rgba(b, c.State.FillColor.R, c.State.FillColor.G, c.State.FillColor.B,
                              c.State.FillColor.A);
        cairo_fill(b);
    }
    cairo_destroy(b);
    uint32_t first = 0;
    EXPECT_EQ(Testing::DifferingImagePixels(ours.get(), cairos.get(), &first), 0)
        << "first at x " << first % kWidth << ", y " << first / kWidth;
}

} // namespace
} // namespace Platform::Paint
