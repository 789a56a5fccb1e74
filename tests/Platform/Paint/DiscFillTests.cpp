// Translucent discs of one colour about one centre (a glow's stacked rings, a lamp, a bloom)
// filled in one pass come out as Cairo's own fills of them: the same pixels inside and outside
// every edge, and the pixels an edge crosses within 7 percent of Cairo's coverage of its flattened
// arc (2 of 255 for a glow); over clear or painted pixels, partly off the image, under a scale,
// down to a speck; and what it cannot fill so (an opaque disc among them) is left to Cairo.

#include "Platform/Paint/DiscFill.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using Ui::Color;
using Ui::Vec2;
using SurfacePtr = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

constexpr int kWidth = 420;
constexpr int kHeight = 380;

SurfacePtr Blank()
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight), cairo_surface_destroy};
}

struct Disc
{
    Vec2 Centre;
    float Radius;
    Color Colour;
};

Ui::DrawList Discs(const std::vector<Disc>& discs)
{
    Ui::DrawList list;
    Ui::Painter2D p(list);
    for (const Disc& d : discs) {
        p.BeginPath();
        p.Arc(d.Centre, d.Radius, 0, 360);
        p.ClosePath();
        p.SetFillColor(d.Colour);
        p.Fill();
    }
    return list;
}

// Cairo's own fills of the discs, as the rasterizer drew them before.
void CairoDiscs(cairo_t* cr, const std::vector<Disc>& discs)
{
    for (const Disc& d : discs) {
        cairo_new_path(cr);
        cairo_arc(cr, d.Centre.X, d.Centre.Y, d.Radius, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, d.Colour.R, d.Colour.G, d.Colour.B, d.Colour.A);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
}

// A painted backdrop: translucent and opaque areas, so the blend over existing pixels is seen.
void Backdrop(cairo_t* cr)
{
    cairo_set_source_rgba(cr, 0.1, 0.2, 0.6, 0.7);
    cairo_rectangle(cr, 0, 0, kWidth / 2.0, kHeight);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.9, 0.5, 0.1);
    cairo_rectangle(cr, kWidth / 2.0, kHeight / 3.0, kWidth / 2.0, kHeight / 3.0);
    cairo_fill(cr);
}

struct Difference
{
    int Largest = 0;      // of any channel of any pixel
    long Differing = 0;   // pixels with any channel off
    long FarFromEdge = 0; // differing pixels no edge of any disc comes within 1.5 px of
};

Difference Compare(cairo_surface_t* a, cairo_surface_t* b, const std::vector<Disc>& discs, double scale,
                   Vec2 shift)
{
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    Difference d;
    const int stride = cairo_image_surface_get_stride(a);
    for (int y = 0; y < kHeight; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + y * stride);
        const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + y * stride);
        for (int x = 0; x < kWidth; ++x) {
            int largest = 0;
            for (int shiftBits = 0; shiftBits < 32; shiftBits += 8)
                largest = std::max(largest, std::abs(static_cast<int>((ra[x] >> shiftBits) & 0xffu) -
                                                     static_cast<int>((rb[x] >> shiftBits) & 0xffu)));
            if (largest == 0) continue;
            d.Largest = std::max(d.Largest, largest);
            ++d.Differing;
            bool nearEdge = false;
            for (const Disc& disc : discs) {
                const double cx = disc.Centre.X * scale + shift.X, cy = disc.Centre.Y * scale + shift.Y;
                const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                nearEdge = nearEdge || std::abs(r - disc.Radius * scale) < 1.5;
            }
            if (!nearEdge) ++d.FarFromEdge;
        }
    }
    return d;
}

struct FillCase
{
    const char* Why;
    std::vector<Disc> Discs;
    bool OnBackdrop;
    double Scale;
    Vec2 Shift;
    int Tolerance; // of 255, at the pixels an edge crosses
};

class DiscFillMatchesCairo : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(DiscFillMatchesCairo, InsideAndOutsideEveryEdgeAndCloseAtTheEdges)
{
    const FillCase& row = GetParam();
    SurfacePtr fast = Blank(), cairo = Blank();
    for (cairo_surface_t* s : {fast.get(), cairo.get()}) {
        cairo_t* cr = cairo_create(s);
        if (row.OnBackdrop) Backdrop(cr);
        cairo_translate(cr, row.Shift.X, row.Shift.Y);
        cairo_scale(cr, row.Scale, row.Scale);
        if (s == fast.get()) {
            const Ui::DrawList list = Discs(row.Discs);
            EXPECT_EQ(DiscFill::Draw(cr, list.Commands), row.Discs.size()) << row.Why;
        } else {
            CairoDiscs(cr, row.Discs);
        }
        cairo_destroy(cr);
    }
    const Difference d = Compare(fast.get(), cairo.get(), row.Discs, row.Scale, row.Shift);
    EXPECT_EQ(d.FarFromEdge, 0) << row.Why << ": a pixel no edge crosses differs";
    EXPECT_LE(d.Largest, row.Tolerance) << row.Why << " largest " << d.Largest;
}

// The glow of a full balloon: seven rings 0.164 R apart, 5.5 percent each.
std::vector<Disc> Glow(Vec2 centre, float r, Color colour)
{
    std::vector<Disc> rings;
    for (int i = 0; i < 7; ++i)
        rings.push_back({centre, r * (1 + 1.15f * (1 - static_cast<float>(i) / 7)), colour});
    return rings;
}

const Color kGlow{0.89f, 0.125f, 0.247f, 0.055f};

INSTANTIATE_TEST_SUITE_P(
    Table, DiscFillMatchesCairo,
    ::testing::Values(
        FillCase{"a glow on clear pixels", Glow({210, 190}, 80, kGlow), false, 1, {0, 0}, 2},
        FillCase{"a glow over a painted backdrop", Glow({210, 190}, 80, kGlow), true, 1, {0, 0}, 2},
        FillCase{"a glow between pixels, running off the image",
                 Glow({300.3f, 90.6f}, 110, kGlow),
                 true,
                 1,
                 {0, 0},
                 2},
        FillCase{"a glow under a scale and a shift", Glow({60, 50}, 40, kGlow), true, 2, {30.5f, 21}, 2},
        FillCase{"a half-clear disc", {{{150.5f, 200.25f}, 90, Color{1, 1, 1, 0.5f}}}, true, 1, {0, 0}, 12},
        FillCase{"a lamp's bloom, three small rings",
                 {{{100.3f, 60.7f}, 14.5f, Color{1, 0.8f, 0.3f, 0.16f}},
                  {{100.3f, 60.7f}, 9.7f, Color{1, 0.8f, 0.3f, 0.16f}},
                  {{100.3f, 60.7f}, 4.8f, Color{1, 0.8f, 0.3f, 0.16f}}},
                 true,
                 1,
                 {0, 0},
                 4},
        FillCase{"a small half-clear lamp",
                 {{{300.6f, 250.1f}, 5.5f, Color{1, 0.9f, 0.6f, 0.5f}}},
                 false,
                 1,
                 {0, 0},
                 9},
        FillCase{"a speck at the smallest size",
                 {{{40.5f, 300.5f}, 2.0f, Color{1, 1, 1, 0.6f}}},
                 true,
                 1,
                 {0, 0},
                 11}),
    [](const ::testing::TestParamInfo<FillCase>& test) {
        std::string name;
        for (const char* c = test.param.Why; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
        return name;
    });

// What it does not fill is left to Cairo, untouched, and the rasterizer's replay draws it as Cairo
// does, to the bit.
struct LeftCase
{
    const char* Why;
    std::function<void(cairo_t*)> Set;
    std::vector<Disc> Discs;
};

class DiscFillLeavesToCairo : public ::testing::TestWithParam<LeftCase>
{
};

TEST_P(DiscFillLeavesToCairo, AndDrawsNothingItself)
{
    const LeftCase& row = GetParam();
    SurfacePtr replayed = Blank(), cairo = Blank();
    const Ui::DrawList list = Discs(row.Discs);
    for (cairo_surface_t* s : {replayed.get(), cairo.get()}) {
        cairo_t* cr = cairo_create(s);
        Backdrop(cr);
        row.Set(cr);
        if (s == replayed.get()) {
            EXPECT_EQ(DiscFill::Draw(cr, list.Commands), 0U) << row.Why;
            DrawListRasterizer::Replay(cr, list);
        } else {
            CairoDiscs(cr, row.Discs);
        }
        cairo_destroy(cr);
    }
    const Difference d = Compare(replayed.get(), cairo.get(), row.Discs, 1, {0, 0});
    EXPECT_EQ(d.Differing, 0) << row.Why;
}

const auto kPlain = [](cairo_t*) {};

INSTANTIATE_TEST_SUITE_P(
    Table, DiscFillLeavesToCairo,
    ::testing::Values(
        LeftCase{"a disc under the smallest size", kPlain, {{{100, 100}, 1.8f, kGlow}}},
        LeftCase{"an opaque disc", kPlain, {{{200.5f, 180.25f}, 120, Color{0.2f, 0.7f, 0.4f, 1}}}},
        LeftCase{"a turned context", [](cairo_t* cr) { cairo_rotate(cr, 0.2); }, Glow({200, 150}, 60, kGlow)},
        LeftCase{"a stretched context", [](cairo_t* cr) { cairo_scale(cr, 1, 1.5); },
                 Glow({200, 120}, 60, kGlow)},
        LeftCase{"a clipped context",
                 [](cairo_t* cr) {
                     cairo_rectangle(cr, 10, 10, 200, 150);
                     cairo_clip(cr);
                 },
                 Glow({200, 150}, 60, kGlow)},
        LeftCase{"another operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); },
                 Glow({200, 150}, 60, kGlow)}),
    [](const ::testing::TestParamInfo<LeftCase>& test) {
        std::string name;
        for (const char* c = test.param.Why; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
        return name;
    });

TEST(DiscFillRun, EndsAtAnotherColourCentreOrShapeAndTheReplayDrawsTheRestWithCairo)
{
    const Color other{0.2f, 0.4f, 0.9f, 0.3f};
    std::vector<Disc> discs = Glow({210, 190}, 70, kGlow);
    discs.insert(discs.begin() + 3, Disc{{210, 190}, 100, other});
    discs.insert(discs.begin() + 5, Disc{{211, 190}, 100, kGlow});
    Ui::DrawList list = Discs(discs);
    EXPECT_EQ(DiscFill::Draw(nullptr, {}), 0U);
    SurfacePtr surface = Blank();
    cairo_t* cr = cairo_create(surface.get());
    Backdrop(cr);
    EXPECT_EQ(DiscFill::Draw(cr, list.Commands), 3U) << "the fourth disc is of another colour";
    EXPECT_EQ(DiscFill::Draw(cr, std::span<const Ui::DrawCommand>(list.Commands).subspan(4)), 1U)
        << "the sixth lies about another centre";
    cairo_destroy(cr);

    // A partial arc, a ring cut by even-odd and a path with a line are no discs.
    Ui::DrawList shapes;
    Ui::Painter2D p(shapes);
    p.BeginPath();
    p.Arc({100, 100}, 50, 0, 270);
    p.Fill();
    p.BeginPath();
    p.Arc({100, 100}, 50, 0, 360);
    p.Fill(Ui::FillRule::EvenOdd);
    p.BeginPath();
    p.MoveTo({0, 0});
    p.Arc({100, 100}, 50, 0, 360);
    p.Fill();
    Vec2 centre;
    float radius = 0;
    for (const Ui::DrawCommand& command : shapes.Commands)
        EXPECT_FALSE(DiscFill::IsDisc(command, centre, radius));

    // The whole list through the rasterizer: the runs it fills and the discs Cairo fills between
    // them come out as Cairo's own fills of every disc.
    SurfacePtr replayed = Blank(), cairoOnly = Blank();
    for (cairo_surface_t* s : {replayed.get(), cairoOnly.get()}) {
        cairo_t* c = cairo_create(s);
        Backdrop(c);
        if (s == replayed.get())
            DrawListRasterizer::Replay(c, list);
        else
            CairoDiscs(c, discs);
        cairo_destroy(c);
    }
    const Difference d = Compare(replayed.get(), cairoOnly.get(), discs, 1, {0, 0});
    EXPECT_EQ(d.FarFromEdge, 0);
    EXPECT_LE(d.Largest, 4);
}

} // namespace
} // namespace Platform::Paint
