/*
 * Draws the backdrop into a bare draw list, with no panel or layout, and checks the meshes by
 * position and colour. The order in the list matters: the wash comes first, the pool next and the
 * three edge bands last, so the tests find a part by counting from the front or the back. A part
 * switched off adds no mesh, which moves the others' indices. The last test goes the other way
 * round and lets a panel with a style sheet supply the size and the colours.
 */
#include "GameKit/Live/StageBackdrop.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Casino::Games::Live {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawList;
using Platform::Ui::Mesh;
using Platform::Ui::Vec2;

// Serves for pixels and for colour channels alike. It is too coarse to tell an alpha of 0.001 from
// 0, so the wash cases rely on the other channels for that.
constexpr float kTol = 0.01f;
const Color kTop{0.1f, 0.0f, 0.3f, 1.0f};
const Color kBottom{0.0f, 0.2f, 0.1f, 1.0f};
const Color kPool{1.0f, 0.8f, 0.4f, 0.5f};
const Color kEdge{0.0f, 0.0f, 0.0f, 0.6f};
// The default colour stands for "not set": a part given it is not drawn.
const Color kNone{};

// Runs the static Draw without a panel. The context is built from the owner and the list, so both
// are declared before it; the filled list is then returned by value and outlives them.
DrawList DrawInto(float w, float h, Color top, Color bottom, Color pool, Color edge)
{
    Platform::Ui::Element owner;
    DrawList list;
    Platform::Ui::MeshGenerationContext context(owner, list);
    StageBackdrop::Draw(context, w, h, top, bottom, pool, edge);
    return list;
}

struct Bounds
{
    // The box starts inside out, so the first vertex replaces all four sides. Top, Right and
    // Bottom are set from Left, which must therefore stay declared first. With no vertices the box
    // stays inside out, and a comparison with real coordinates fails instead of passing by chance.
    float Left = std::numeric_limits<float>::max(), Top = Left, Right = -Left, Bottom = -Left;
};

// Takes the half-open range [from, to) of meshes, so a caller passes the index of the first edge
// band as the end of the pool.
Bounds BoundsOf(const std::vector<Mesh>& meshes, std::size_t from, std::size_t to)
{
    Bounds b;
    for (std::size_t i = from; i < to; ++i)
        for (const auto& v : meshes[i].Vertices) {
            b.Left = std::min(b.Left, v.Position.X);
            b.Right = std::max(b.Right, v.Position.X);
            b.Top = std::min(b.Top, v.Position.Y);
            b.Bottom = std::max(b.Bottom, v.Position.Y);
        }
    return b;
}

// Returns the first vertex within kTol of p on both axes, or null. The pointer goes into the
// mesh's own vertex list, so the draw list must outlive it.
const Platform::Ui::MeshVertex* VertexAt(const Mesh& mesh, Vec2 p)
{
    for (const auto& v : mesh.Vertices)
        if (std::fabs(v.Position.X - p.X) < kTol && std::fabs(v.Position.Y - p.Y) < kTol) return &v;
    return nullptr;
}

// Takes a null vertex as a failed check, so the result of VertexAt can be passed straight in.
// ASSERT_NE leaves just this helper, not the calling test, and needs its return type to be void.
void ExpectColour(const Platform::Ui::MeshVertex* v, const Color& c, const char* what)
{
    ASSERT_NE(v, nullptr) << what;
    EXPECT_NEAR(v->Tint.R, c.R, kTol) << what;
    EXPECT_NEAR(v->Tint.G, c.G, kTol) << what;
    EXPECT_NEAR(v->Tint.B, c.B, kTol) << what;
    EXPECT_NEAR(v->Tint.A, c.A, kTol) << what;
}

TEST(StageBackdrop, DrawsWashThenPoolThenEdgesInTheirPlaces)
{
    const DrawList list = DrawInto(400, 800, kTop, kBottom, kPool, kEdge);
    const auto& meshes = list.Meshes;
    // One wash, at least one pool mesh and three bands. Stopping here on a shorter list keeps n -
    // 3 below from wrapping round, as the sizes are unsigned.
    ASSERT_GE(meshes.size(), 5U);
    // Wash: the whole box, top colour above, bottom colour below.
    ExpectColour(VertexAt(meshes.front(), {0, 0}), kTop, "wash top left");
    ExpectColour(VertexAt(meshes.front(), {400, 800}), kBottom, "wash bottom right");
    // Edges: the last three quads, 0.22 x 400 = 88 deep.
    const std::size_t n = meshes.size();
    // The bands are told apart by place alone: left, right, bottom. Each goes from the full edge
    // colour at the box's side to the same colour with alpha 0 at its inner line, so x = 88 on the
    // left, 400 - 88 = 312 on the right and y = 800 - 88 = 712 at the bottom.
    const Mesh& left = meshes[n - 3];
    const Mesh& right = meshes[n - 2];
    const Mesh& bottom = meshes[n - 1];
    ExpectColour(VertexAt(left, {0, 0}), kEdge, "left band at the edge");
    ExpectColour(VertexAt(left, {88, 800}), kEdge.WithAlpha(0), "left band inside");
    ExpectColour(VertexAt(right, {400, 0}), kEdge, "right band at the edge");
    ExpectColour(VertexAt(right, {312, 800}), kEdge.WithAlpha(0), "right band inside");
    ExpectColour(VertexAt(bottom, {0, 800}), kEdge, "bottom band at the edge");
    ExpectColour(VertexAt(bottom, {400, 712}), kEdge.WithAlpha(0), "bottom band inside");
    // Pool: r = 0.62 x 400 = 248, a 496 square round (200, 496); its rings reach the square's
    // corners (350 px out) and are cut at the box.
    const Platform::Ui::Rect square = StageBackdrop::PoolSquare(400, 800);
    // The square itself is not cut at the box: 200 - 248 = -48 lies left of it.
    EXPECT_NEAR(square.X, -48, kTol);
    EXPECT_NEAR(square.Y, 248, kTol);
    EXPECT_NEAR(square.Width, 496, kTol);
    EXPECT_NEAR(square.Height, 496, kTol);
    // Index 0 is the wash, so the pool is what lies between it and the bands.
    const Bounds pool = BoundsOf(meshes, 1, n - 3);
    EXPECT_NEAR(pool.Left, 0, kTol);
    EXPECT_NEAR(pool.Right, 400, kTol);
    // The one side that is not cut: 496 - 350.7 = 145.3 is still inside the box, while 496 + 350.7
    // would pass 800 and is held there.
    EXPECT_NEAR(pool.Top, 496 - 248 * std::sqrt(2.0f), 0.5f);
    EXPECT_NEAR(pool.Bottom, 800, kTol);
    // The pool may span several meshes, so the loop looks in each of them. The flag makes the test
    // fail if none has a vertex at the centre, where the colour check would otherwise never run.
    bool hub = false;
    for (std::size_t i = 1; i < n - 3; ++i)
        if (const auto* v = VertexAt(meshes[i], {200, 496})) {
            ExpectColour(v, kPool, "pool centre");
            hub = true;
        }
    EXPECT_TRUE(hub);
}

TEST(StageBackdrop, ALandscapeBoxTakesItsSizesFromTheShorterSide)
{
    // With no wash the pool starts at index 0, and four meshes are the least that can be there.
    const DrawList list = DrawInto(1000, 500, kNone, kNone, kPool, kEdge);
    const auto& meshes = list.Meshes;
    ASSERT_GE(meshes.size(), 4U);
    // r = 0.62 x 500 = 310 round (500, 310); the rings reach 438 px out, inside the width.
    const Platform::Ui::Rect square = StageBackdrop::PoolSquare(1000, 500);
    EXPECT_NEAR(square.X, 190, kTol);
    EXPECT_NEAR(square.Y, 0, kTol);
    EXPECT_NEAR(square.Width, 620, kTol);
    const Bounds pool = BoundsOf(meshes, 0, meshes.size() - 3);
    EXPECT_NEAR(pool.Left, 500 - 310 * std::sqrt(2.0f), 0.5f);
    EXPECT_NEAR(pool.Right, 500 + 310 * std::sqrt(2.0f), 0.5f);
    // 310 - 438 is above the box and 310 + 438 below it, so the pool is cut at 0 and 500.
    EXPECT_NEAR(pool.Top, 0, kTol);
    EXPECT_NEAR(pool.Bottom, 500, kTol);
    // The band's depth follows the height here, 0.22 x 500 = 110; taken from the width it would be
    // 220.
    EXPECT_NE(VertexAt(meshes[meshes.size() - 3], {110, 0}), nullptr);
}

struct WashCase
{
    const char* Why;
    Color Top, Bottom;
    Color ExpectTop, ExpectBottom;
};

class Wash : public ::testing::TestWithParam<WashCase>
{
};

// A missing end takes the other end's red, green and blue with alpha 0, so the fade changes in
// opacity and not in hue. Without a pool or edges the wash must be the sole mesh.
TEST_P(Wash, FadesAMissingEndFromTheOther)
{
    const WashCase& c = GetParam();
    const DrawList list = DrawInto(200, 300, c.Top, c.Bottom, kNone, kNone);
    ASSERT_EQ(list.Meshes.size(), 1U);
    ExpectColour(VertexAt(list.Meshes[0], {0, 0}), c.ExpectTop, "top");
    ExpectColour(VertexAt(list.Meshes[0], {200, 300}), c.ExpectBottom, "bottom");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, Wash,
    ::testing::Values(WashCase{"both", kTop, kBottom, kTop, kBottom},
                      WashCase{"only a tint: from clear to the tint", kNone, kBottom, kBottom.WithAlpha(0),
                               kBottom},
                      WashCase{"only a background: to clear", kTop, kNone, kTop, kTop.WithAlpha(0)},
                      WashCase{"an alpha of 0.001 counts as none", kTop.WithAlpha(0.001f), kBottom,
                               kBottom.WithAlpha(0), kBottom}),
    TestNames::From(&WashCase::Why));

struct NothingCase
{
    const char* Why;
    float W, H;
};

class DrawsNothing : public ::testing::TestWithParam<NothingCase>
{
};

// All four colours are set, so an empty list can come from the size alone. NaN needs its own row
// because every ordered comparison with it is false: a guard written as "w <= 0" would let it
// through.
TEST_P(DrawsNothing, ForABoxWithoutArea)
{
    const NothingCase& c = GetParam();
    EXPECT_TRUE(DrawInto(c.W, c.H, kTop, kBottom, kPool, kEdge).Meshes.empty());
}

// Why becomes part of the test's name through TestNames::From. GoogleTest wants these names unique
// within a suite, so a new row needs a text of its own.
INSTANTIATE_TEST_SUITE_P(Boxes, DrawsNothing,
                         ::testing::Values(NothingCase{"zero width", 0, 100},
                                           NothingCase{"negative height", 100, -1},
                                           NothingCase{"not a number", std::nanf(""), 100}),
                         TestNames::From(&NothingCase::Why));

TEST(StageBackdrop, EmptyColoursSwitchTheirPartsOff)
{
    EXPECT_TRUE(DrawInto(400, 800, kNone, kNone, kNone, kNone).Meshes.empty());
    // Edges only: exactly the three bands.
    EXPECT_EQ(DrawInto(400, 800, kNone, kNone, kNone, kEdge).Meshes.size(), 3U);
}

TEST(StageBackdrop, FillsItsParentIgnoresPointersAndPaintsItsStyleColours)
{
    Platform::Ui::Panel panel;
    panel.SetSize({400, 800});
    // The sheet gives the hero colours but no size, so its size has to come from the element
    // itself. The screen is made smaller than the panel to show that the parent's box is filled,
    // not the panel's.
    panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(
        ".screen { width: 300px; height: 600px; }"
        ".game-hero { background-color: #102030; background-tint-color: #405060; color: transparent; "
        "border-bottom-color: transparent; }",
        "test.css"));
    auto screen = std::make_shared<Platform::Ui::Element>();
    screen->AddClass("screen");
    auto hero = std::make_shared<StageBackdrop>();
    hero->AddClass("game-hero");
    screen->Add(hero);
    panel.Root().Add(screen);
    // Styles and layout are read after three updates, at 16, 32 and 48.
    for (int64_t t = 16; t <= 48; t += 16)
        panel.Update(t);
    EXPECT_EQ(hero->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_FLOAT_EQ(hero->Layout().Width, 300);
    EXPECT_FLOAT_EQ(hero->Layout().Height, 600);
    const DrawList list = Platform::Testing::Record(*hero);
    // The two transparent colours switch the pool and the edges off, which leaves the wash alone.
    ASSERT_EQ(list.Meshes.size(), 1U);
    const auto* top = VertexAt(list.Meshes[0], {0, 0});
    const auto* bottom = VertexAt(list.Meshes[0], {300, 600});
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // Blue is enough to tell the ends apart: background-color gives 0x30, about 0.19, at the top
    // and background-tint-color gives 0x60, about 0.38, at the bottom.
    EXPECT_NEAR(top->Tint.B, 0x30 / 255.0f, kTol);
    EXPECT_NEAR(bottom->Tint.B, 0x60 / 255.0f, kTol);
}

} // namespace
} // namespace Casino::Games::Live
