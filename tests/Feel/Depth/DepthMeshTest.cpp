/*
 * Checks the geometry helpers that turn rectangles, radii and colours into the vertices and
 * indices of soft shapes. Colour and outline functions are tested on their return values; the
 * drawing functions go through a context that writes into a draw list, which the tests then read
 * mesh by mesh. Outlines and ellipses supply rings of points, a fan fills a ring from a hub, and a
 * strip joins two rings, so the counts expected for round shapes follow from the number of points
 * in a ring. Tests that need a fresh result clear the list between draws.
 */
#include "Feel/Depth/DepthMesh.h"
#include "DepthTestKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Casino::Client::Feel {
namespace {

using DepthTest::IndexCount;
using DepthTest::VertexCount;
using Platform::Ui::Color;
using Platform::Ui::DrawList;
using Platform::Ui::MeshGenerationContext;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

constexpr float kTol = 1e-3f;
// One step of an 8-bit colour channel, so a tint rounded to 8 bits still matches.
constexpr float kChannelTol = 1.0f / 255.0f;
const Color kGold{0.9f, 0.7f, 0.3f, 1.0f};

class DepthMeshTest : public ::testing::Test
{
protected:
    std::shared_ptr<Platform::Ui::Element> _element = std::make_shared<Platform::Ui::Element>();
    DrawList _list;
    // Built from the two members above, and members are initialised in declaration order, so it
    // has to stay below them. Whatever is drawn through it lands in _list.
    MeshGenerationContext _context{*_element, _list};
};

TEST(DepthMeshColours, FadeClampsAndEmptyIsAtMostTheThreshold)
{
    struct Case
    {
        float alpha, factor, expected;
        const char* why;
    };
    // The product is limited to 0 to 1: 0.8 x 2 = 1.6 becomes 1, 0.8 x 0.5 stays 0.4, and 0.5 x -1
    // becomes 0.
    const Case cases[] = {
        {0.8f, 2.0f, 1.0f, "clamped above"},
        {0.8f, 0.5f, 0.4f, "plain product"},
        {0.5f, -1.0f, 0.0f, "clamped below"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DepthMesh::Fade(kGold.WithAlpha(c.alpha), c.factor).A, c.expected, kTol) << c.why;
    // The threshold is inclusive at the low end: an alpha of 0.001 still counts as empty, while
    // 0.002 does not.
    EXPECT_TRUE(DepthMesh::IsEmpty(kGold.WithAlpha(0.001f)));
    EXPECT_FALSE(DepthMesh::IsEmpty(kGold.WithAlpha(0.002f)));

    // Starts as a visible colour, so the check below shows that a failed search overwrites it with
    // the clear colour instead of leaving it alone.
    Color out = kGold;
    EXPECT_FALSE(
        DepthMesh::FirstResolved(out, {Color::Clear(), kGold.WithAlpha(0), kGold.WithAlpha(0.0005f)}));
    EXPECT_EQ(out, Color::Clear());
    // Order decides: the clear entry is skipped and gold wins because it stands before white.
    EXPECT_TRUE(DepthMesh::FirstResolved(out, {Color::Clear(), kGold, Color::White()}));
    EXPECT_EQ(out, kGold);
}

TEST(DepthMeshOutlines, PointCountsStartAndClampedInset)
{
    struct Case
    {
        Rect r;
        float inset, arc;
        int segments;
        std::size_t points;
        const char* why;
    };
    // Each corner has segments + 1 points, since both ends of its arc are included: 4 x (8 + 1) =
    // 36, 4 x (1 + 1) = 8 and 4 x (3 + 1) = 16.
    const Case cases[] = {
        {{0, 0, 100, 40}, 10, 10, 8, 36, "eight segments a corner"},
        {{0, 0, 100, 40}, 10, 10, 0, 8, "segments raised to one: two points a corner"},
        {{0, 0, 100, 40}, 30, 30, 3, 16, "inset clamped, count unchanged"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DepthMesh::Outline(c.r, c.inset, c.arc, c.segments).size(), c.points) << c.why;

    // An inset of 30 on a 40-high box clamps to 20: the top-left arc starts at (x + 20 - arc, y + 20).
    const auto clamped = DepthMesh::Outline(Rect{0, 0, 100, 40}, 30, 0, 8);
    EXPECT_NEAR(clamped.front().X, 20, kTol);
    EXPECT_NEAR(clamped.front().Y, 20, kTol);
    // Starting at the left end of the top-left arc and running clockwise: next corner is top-right.
    const auto rounded = DepthMesh::Outline(Rect{10, 10, 100, 40}, 8, 8, 8);
    EXPECT_NEAR(rounded.front().X, 10, kTol);
    EXPECT_NEAR(rounded.front().Y, 18, kTol);
    // Eight segments give a corner nine points, so index 9 is the first point of the second
    // corner, at X = 110 - 8.
    EXPECT_NEAR(rounded[9].X, 102, kTol); // top-right arc begins at its top
    EXPECT_NEAR(rounded[9].Y, 10, kTol);
    // arc = inset + k grows the shape by k.
    const auto grown = DepthMesh::Outline(Rect{10, 10, 100, 40}, 8, 12, 8);
    // 10 + 8 - 12 = 6, which is 4 px to the left of the rectangle's own edge.
    EXPECT_NEAR(grown.front().X, 6, kTol);
}

TEST(DepthMeshOutlines, EllipseHasAtLeastThreePoints)
{
    // Two points enclose no area, so the requested count is raised to three.
    EXPECT_EQ(DepthMesh::Ellipse({0, 0}, 5, 5, 2).size(), 3u);
    const auto e = DepthMesh::Ellipse({10, 20}, 4, 2, 24);
    ASSERT_EQ(e.size(), 24u);
    EXPECT_NEAR(e[0].X, 14, kTol);
    EXPECT_NEAR(e[6].Y, 22, kTol); // a quarter turn, y down
}

TEST_F(DepthMeshTest, MeshOperationsWriteTheirVertexAndIndexCounts)
{
    // A fan has a hub plus its ring and one triangle per ring point: 36 points give 37 vertices
    // and 36 x 3 = 108 indices. A strip holds both rings and two triangles per ring point: 72
    // vertices and 36 x 6 = 216 indices. The rows built on 24 points follow the same sums.
    struct Case
    {
        const char* name;
        std::size_t vertices, indices;
    };
    // Each row draws into a fresh list.
    const Case cases[] = {
        {"fill rounded: fan over 36 points", 37, 108},
        {"feathered, core filled: fan and two strips", 37 + 72 + 72, 108 + 216 + 216},
        {"feathered rim only", 144, 432},
        {"bloom: fan over 24, two strips", 25 + 48 + 48, 72 + 144 + 144},
        {"linear ramp: one quad", 4, 6},
        {"radial ramp: flat quad, fan, two strips", 4 + 25 + 48 + 48, 6 + 72 + 144 + 144},
    };
    const Rect r{0, 0, 200, 100};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        _list.Clear();
        // The case numbers are positions in the table above, so rows and cases must keep the same
        // order. A row added at the end needs a case of its own, or it falls into the default and
        // draws the radial ramp.
        switch (i) {
        case 0:
            DepthMesh::FillRounded(_context, r, 10, kGold);
            break;
        case 1:
            DepthMesh::FeatheredRounded(_context, r, 10, 12, kGold, true);
            break;
        case 2:
            DepthMesh::FeatheredRounded(_context, r, 10, 12, kGold, false);
            break;
        case 3:
            DepthMesh::Bloom(_context, {50, 50}, 40, 20, kGold);
            break;
        case 4:
            DepthMesh::LinearRamp(_context, r, kGold, Color::White(), true);
            break;
        default:
            DepthMesh::RadialRamp(_context, r, {0.5f, 0}, kGold, Color::White());
            break;
        }
        EXPECT_EQ(VertexCount(_list), cases[i].vertices) << cases[i].name;
        EXPECT_EQ(IndexCount(_list), cases[i].indices) << cases[i].name;
        // Indices count from the start of their own mesh and not from the start of the list.
        for (const auto& m : _list.Meshes)
            for (const uint16_t index : m.Indices)
                ASSERT_LT(index, m.Vertices.size()) << cases[i].name;
    }
}

TEST_F(DepthMeshTest, EmptyRectanglesColoursAndRadiiDrawNothing)
{
    // The list is not cleared between these calls, so the two checks at the end cover all of them
    // at once.
    const Rect r{0, 0, 200, 100};
    DepthMesh::FillRounded(_context, {0, 0, 0, 10}, 4, kGold);
    DepthMesh::FillRounded(_context, r, 4, Color::Clear());
    DepthMesh::FeatheredRounded(_context, r, 4, 0, kGold, false); // no reach and no core
    DepthMesh::FeatheredRounded(_context, r, 4, 10, kGold.WithAlpha(0.001f), true);
    DepthMesh::Bloom(_context, {0, 0}, 0, 10, kGold);
    DepthMesh::Bloom(_context, {0, 0}, 10, -1, kGold);
    DepthMesh::Bloom(_context, {0, 0}, 10, 10, Color::Clear());
    DepthMesh::LinearRamp(_context, {0, 0, 10, 0}, kGold, kGold, true);
    // A ramp is skipped here because both of its colours are empty; a ramp with one visible end
    // still has something to draw.
    DepthMesh::LinearRamp(_context, r, Color::Clear(), kGold.WithAlpha(0), false);
    DepthMesh::RadialRamp(_context, {0, 0, -5, 10}, {0.5f, 0}, kGold, kGold);
    DepthMesh::RadialRamp(_context, r, {0.5f, 0}, Color::Clear(), Color::Clear());
    // Two points are too few for a fan, and the strip gets rings of 2 and 8 points, which cannot
    // be paired one to one.
    const std::vector<Vec2> two{{0, 0}, {1, 1}};
    DepthMesh::Fan(_context, two, {0, 0}, kGold, kGold);
    DepthMesh::Strip(_context, two, kGold, DepthMesh::Ellipse({0, 0}, 1, 1, 8), kGold);
    EXPECT_TRUE(_list.Meshes.empty());
    EXPECT_TRUE(_list.Commands.empty());
}

TEST_F(DepthMeshTest, LinearRampPutsItsColoursAtTheCorners)
{
    const Color top = Color::Rgba8(200, 100, 50, 255), bottom = Color::Rgba8(10, 20, 30, 128);
    struct Case
    {
        bool vertical;
        Color tl, tr, br, bl;
    };
    // Corners run clockwise from the top left. In the second row the colour called top is the left
    // one and bottom is the right one.
    const Case cases[] = {{true, top, top, bottom, bottom}, {false, top, bottom, bottom, top}};
    for (const Case& c : cases) {
        _list.Clear();
        DepthMesh::LinearRamp(_context, c.vertical, Rect{10, 20, 100, 50}, top, bottom);
        ASSERT_EQ(_list.Meshes.size(), 1u);
        const auto& v = _list.Meshes[0].Vertices;
        EXPECT_EQ(v[0].Position, (Vec2{10, 20}));
        EXPECT_EQ(v[2].Position, (Vec2{110, 70}));
        const Color expected[] = {c.tl, c.tr, c.br, c.bl};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(v[k].Tint.R, expected[k].R, kChannelTol)
                << "corner " << k << " vertical " << c.vertical;
            EXPECT_NEAR(v[k].Tint.A, expected[k].A, kChannelTol)
                << "corner " << k << " vertical " << c.vertical;
        }
        // Two triangles that share the diagonal from corner 0 to corner 2.
        EXPECT_EQ(_list.Meshes[0].Indices, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0}));
    }
}

TEST_F(DepthMeshTest, RadialRampReachesTheFarthestCornerFromTheFocus)
{
    const Color hub = Color::White(), outer = Color::Rgba8(0, 0, 255, 255);
    // The focus is a fraction of the rectangle, so {0.5, 0} on 200 x 100 is the point (100, 0).
    // Both bottom corners are equally far from it.
    DepthMesh::RadialRamp(_context, Rect{0, 0, 200, 100}, {0.5f, 0}, hub, outer);
    // The meshes come in drawing order: flat quad, fan, then two strips. Vertex 1 of a strip lies
    // on its outer ring.
    ASSERT_EQ(_list.Meshes.size(), 4u);
    // The last strip's outer ring is the circle of R = sqrt(100^2 + 100^2) round (100, 0).
    const auto& last = _list.Meshes[3].Vertices;
    EXPECT_NEAR(last[1].Position.X, 100 + std::sqrt(2.0f) * 100, 0.01f);
    EXPECT_NEAR(last[1].Position.Y, 0, 0.01f);
    EXPECT_EQ(last[1].Tint, outer);
    // The hub of the fan sits at the focus in the hub colour; its ring mixes 52% of the way.
    const auto& fan = _list.Meshes[1].Vertices;
    EXPECT_EQ(fan[0].Position, (Vec2{100, 0}));
    EXPECT_EQ(fan[0].Tint, hub);
    // Red is 1 in the hub colour and 0 in the outer one, so this channel directly shows the share
    // of the hub colour.
    EXPECT_NEAR(fan[1].Tint.R, 0.52f, kChannelTol);
}

TEST_F(DepthMeshTest, BloomFadesFromTheCoreAlphaToNothing)
{
    DepthMesh::Bloom(_context, {50, 50}, 40, 20, kGold.WithAlpha(0.5f));
    ASSERT_EQ(_list.Meshes.size(), 3u);
    // Alpha falls from ring to ring: 0.5 at the hub, 0.5 x 0.52 = 0.26, then 0.5 x 0.17 = 0.085,
    // and exactly zero at the rim, so the bloom ends without an edge.
    EXPECT_NEAR(_list.Meshes[0].Vertices[0].Tint.A, 0.5f, kChannelTol);
    EXPECT_NEAR(_list.Meshes[0].Vertices[1].Tint.A, 0.26f, kChannelTol);
    EXPECT_NEAR(_list.Meshes[1].Vertices[1].Tint.A, 0.085f, kChannelTol);
    EXPECT_EQ(_list.Meshes[2].Vertices[1].Tint.A, 0.0f);
    EXPECT_NEAR(_list.Meshes[2].Vertices[1].Position.X, 90, kTol); // the full radius on the x axis
}

} // namespace
} // namespace Casino::Client::Feel
