/*
 * Paints fish through a test panel and inspects the recorded draw commands instead of pixels. Most
 * tests add a styled element to an ArtPanel, record it, and compare path points, colours and line
 * widths with fractions of the element's content box. The style classes choose the ink and size,
 * so the same species can be drawn tinted, untinted, inkless or small. A few tests build the
 * element without a panel, to check what holds before layout or to send size changes by hand.
 */
#include "Games/FishShooting/FishSpeciesArt.h"

#include "FishArtTestKit.h"
#include "Platform/Ui/Events/Events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Casino::Games::FishShooting {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using Testing::ArtPanel;
using Testing::CountOf;
using Testing::InColour;
using Testing::Rgb;

// These must equal the colours the "fish" class gives, because InColour picks commands out of a
// recording by them. They differ from each other so that body and detail can be told apart.
const Platform::Ui::Color kBody = Rgb(0x10, 0x20, 0x30);
const Platform::Ui::Color kTint = Rgb(0x40, 0x50, 0x60);

// Written out by hand, and the loops over ink, empty boxes and mirroring see only what is listed.
// A new species has to be added here to be covered by them.
constexpr FishSpecies kAll[] = {
    FishSpecies::Clownfish, FishSpecies::Angelfish, FishSpecies::Pufferfish, FishSpecies::Turtle,
    FishSpecies::Swordfish, FishSpecies::MantaRay,  FishSpecies::Shark,      FishSpecies::GoldenDragon,
    FishSpecies::Kraken,    FishSpecies::Unknown,
};

// Adds another fish on each call and hands back only its recording. Tests that need the content
// box add the element themselves.
DrawList Draw(ArtPanel& world, FishSpecies species, std::initializer_list<std::string_view> classes,
              bool facingLeft = false)
{
    auto fish = world.Add<FishSpeciesArt>(classes, species, facingLeft);
    return ArtPanel::Record(*fish);
}

TEST(FishSpeciesArt, NamesItsClassAndItsSpeciesByKey)
{
    // The last two values lie outside the named species and must land on the unknown class rather
    // than on no class.
    const std::pair<FishSpecies, std::string_view> classes[] = {
        {FishSpecies::Clownfish, "fs-fish--clownfish"},
        {FishSpecies::MantaRay, "fs-fish--manta-ray"},
        {FishSpecies::GoldenDragon, "fs-fish--golden-dragon"},
        {FishSpecies::Kraken, "fs-fish--kraken"},
        {FishSpecies::Unknown, "fs-fish--unknown"},
        {static_cast<FishSpecies>(42), "fs-fish--unknown"},
        {static_cast<FishSpecies>(-1), "fs-fish--unknown"},
    };
    for (const auto& [species, name] : classes)
        EXPECT_EQ(FishSpeciesArt::ClassFor(species), name);
    // Keys use underscores where class names use hyphens, and they match exactly: "Shark" with a
    // capital is unknown, as is an empty key.
    const std::pair<std::string_view, FishSpecies> keys[] = {
        {"manta_ray", FishSpecies::MantaRay}, {"clownfish", FishSpecies::Clownfish},
        {"kraken", FishSpecies::Kraken},      {"", FishSpecies::Unknown},
        {"nemo", FishSpecies::Unknown},       {"Shark", FishSpecies::Unknown},
    };
    for (const auto& [key, species] : keys)
        EXPECT_EQ(FishSpeciesArt::SpeciesFor(key), species) << "'" << key << "'";
    // Built without a panel, so the class, the direction and the picking mode have to be set by
    // the constructor itself.
    auto fish = std::make_shared<FishSpeciesArt>(FishSpeciesArt::SpeciesFor("nemo"), true);
    EXPECT_TRUE(fish->HasClass("fs-fish--unknown"));
    EXPECT_TRUE(fish->FacingLeft());
    EXPECT_EQ(fish->Picking(), Platform::Ui::PickingMode::Ignore) << "a tap reaches the tile beneath";
}

// Each species' recipe in fills and strokes, and where its first shape starts (u, v).
TEST(FishSpeciesArt, PaintsEachSpeciesByItsRecipe)
{
    struct Row
    {
        FishSpecies Species;
        // Counts draw commands, not shapes: the clownfish's three stripes share one path and count
        // as one stroke.
        std::size_t Fills;
        std::size_t Strokes;
        DrawKind First;
        // Fractions of the content box, across and then down, which keeps the rows free of pixel
        // sizes.
        Vec2 Start;
    };
    // The unknown fish starts at the same point as the clownfish, so only the stroke count, 0
    // against 1, tells the two apart. The value 12 must draw that same fallback.
    const Row rows[] = {
        {FishSpecies::Clownfish, 2, 1, DrawKind::Fill, {0.92f, 0.5f}},
        {FishSpecies::Angelfish, 3, 0, DrawKind::Fill, {0.88f, 0.5f}},
        {FishSpecies::Pufferfish, 2, 1, DrawKind::Stroke, {0.52f + 0.86f * 0.30f, 0.5f}},
        {FishSpecies::Turtle, 3, 1, DrawKind::Fill, {0.30f, 0.24f}},
        {FishSpecies::Swordfish, 3, 1, DrawKind::Stroke, {0.99f, 0.5f}},
        {FishSpecies::MantaRay, 1, 2, DrawKind::Fill, {0.50f, 0.16f}},
        {FishSpecies::Shark, 4, 1, DrawKind::Fill, {0.96f, 0.46f}},
        {FishSpecies::GoldenDragon, 1, 2, DrawKind::Stroke, {0.06f, 0.62f}},
        {FishSpecies::Kraken, 2, 1, DrawKind::Stroke, {0.24f, 0.56f}},
        {FishSpecies::Unknown, 2, 0, DrawKind::Fill, {0.92f, 0.5f}},
        {static_cast<FishSpecies>(12), 2, 0, DrawKind::Fill, {0.92f, 0.5f}},
    };
    ArtPanel world;
    for (const Row& row : rows) {
        auto fish = world.Add<FishSpeciesArt>({"fish"}, row.Species, false);
        const Rect box = fish->ContentRect();
        const DrawList list = ArtPanel::Record(*fish);
        const std::string why = std::string(FishSpeciesArt::ClassFor(row.Species));
        EXPECT_EQ(CountOf(list, DrawKind::Fill), row.Fills) << why;
        EXPECT_EQ(CountOf(list, DrawKind::Stroke), row.Strokes) << why;
        // Stops the test before Commands[0] is read from an empty list; the species after a
        // failing one are then not checked.
        ASSERT_FALSE(list.Commands.empty()) << why;
        EXPECT_EQ(list.Commands[0].Kind, row.First) << why;
        const Vec2 start = list.Commands[0].Path.front().P0;
        // For the turtle in a 200 x 100 box, (0.30, 0.24) means 60 right of and 24 below the box's
        // corner.
        EXPECT_NEAR(start.X, box.X + row.Start.X * box.Width, 1e-3) << why;
        EXPECT_NEAR(start.Y, box.Y + row.Start.Y * box.Height, 1e-3) << why;
        // Fills are checked too, so the round cap and join must be in force from the first command
        // on, not set just before a stroke.
        for (const auto& c : list.Commands) {
            EXPECT_EQ(c.State.Cap, Platform::Ui::LineCap::Round) << why;
            EXPECT_EQ(c.State.Join, Platform::Ui::LineJoin::Round) << why;
        }
    }
}

TEST(FishSpeciesArt, PlacesTheMeasuredShapesOfTheRecipes)
{
    ArtPanel world;
    // The clownfish's third stripe, at 1.6 s in the tint: (0.78, 0.28) to (0.74, 0.72).
    auto clown = world.Add<FishSpeciesArt>({"fish"}, FishSpecies::Clownfish, false);
    // Reused below for the turtle and the kraken. That holds because they carry the same class and
    // so have the same width, and only the width is used for them.
    const Rect box = clown->ContentRect();
    const DrawList stripes = ArtPanel::Record(*clown);
    // Refers into the recording, so stripes has to stay alive as long as stroke is used.
    const auto& stroke = *InColour(stripes, DrawKind::Stroke, kTint).at(0);
    ASSERT_EQ(stroke.Path.size(), 6U) << "three stripes, a move and a line each";
    // Each stripe takes two segments, so the third begins at index 4 with its move and ends at
    // index 5 with its line. In a 200 x 100 box that is 156 across for the start and 72 down for
    // the end.
    EXPECT_NEAR(stroke.Path[4].P0.X, box.X + 0.78f * box.Width, 1e-3);
    EXPECT_NEAR(stroke.Path[5].P0.Y, box.Y + 0.72f * box.Height, 1e-3);
    // 5.5 is the stroke unit s for this box, 0.055 x 100, which makes the stripe 8.8 wide.
    EXPECT_FLOAT_EQ(stroke.State.LineWidth, 1.6f * 5.5f);
    // The turtle's shell of radius 0.28 w, and the kraken's eyes of 0.04 w, in the body and tint.
    auto turtle = world.Add<FishSpeciesArt>({"fish"}, FishSpecies::Turtle, false);
    const DrawList shell = ArtPanel::Record(*turtle);
    const auto body = InColour(shell, DrawKind::Fill, kBody);
    ASSERT_EQ(body.size(), 2U) << "head and shell";
    // The head is filled before the shell, hence index 1. Within the path, segment 0 moves to the
    // circle's start and segment 1 is the arc that holds the radius: 56 for a width of 200.
    EXPECT_FLOAT_EQ(body[1]->Path.at(1).Radius, 0.28f * box.Width);
    auto kraken = world.Add<FishSpeciesArt>({"fish"}, FishSpecies::Kraken, false);
    const DrawList eyes = ArtPanel::Record(*kraken);
    const auto detail = InColour(eyes, DrawKind::Fill, kTint);
    ASSERT_EQ(detail.size(), 1U);
    EXPECT_FLOAT_EQ(detail[0]->Path.at(1).Radius, 0.04f * box.Width);
}

TEST(FishSpeciesArt, DrawsNothingWithoutABoxOrABody)
{
    ArtPanel world;
    for (FishSpecies species : kAll) {
        const std::string why(FishSpeciesArt::ClassFor(species));
        // With no body colour nothing may be drawn, not even details that have a tint of their
        // own.
        EXPECT_TRUE(Draw(world, species, {"fish", "no-ink"}).IsEmpty())
            << why << ": a clear body, tint or not";
        auto flat = world.Add<FishSpeciesArt>({"fish"}, species, false);
        flat->Style().SetHeight(Platform::Ui::Length::Px(0));
        // The new height reaches the content box only through layout; recording before this would
        // still see the old box.
        world.Settle();
        EXPECT_TRUE(ArtPanel::Record(*flat).IsEmpty()) << why << ": zero height";
        auto loose = std::make_shared<FishSpeciesArt>(species, false);
        EXPECT_TRUE(ArtPanel::Record(*loose).IsEmpty()) << why << ": never laid out";
    }
}

TEST(FishSpeciesArt, TheDetailIsTheTintElseTheBodyAtFortyFivePercent)
{
    ArtPanel world;
    // The body colour with its alpha replaced, which is what details must use when no tint is set.
    Platform::Ui::Color faded = kBody;
    faded.A = 0.45f;
    for (FishSpecies species : kAll) {
        const std::string why(FishSpeciesArt::ClassFor(species));
        const DrawList tinted = Draw(world, species, {"fish"});
        const DrawList plain = Draw(world, species, {"fish", "no-tint"});
        // A missing tint may change the ink but not the shapes. Equal counts let command i of one
        // recording be compared with command i of the other.
        ASSERT_EQ(tinted.Commands.size(), plain.Commands.size()) << why;
        for (std::size_t i = 0; i < tinted.Commands.size(); ++i) {
            const auto& a = tinted.Commands[i];
            const auto& b = plain.Commands[i];
            // Reads the colour that the command's kind paints with; the other one says nothing
            // about what is seen.
            const auto& inkA = a.Kind == DrawKind::Fill ? a.State.FillColor : a.State.StrokeColor;
            const auto& inkB = b.Kind == DrawKind::Fill ? b.State.FillColor : b.State.StrokeColor;
            // Body parts must look the same with or without a tint. What is not body must be the
            // tint in one recording and the faded body in the other, so a third colour fails.
            if (Testing::Near(inkA, kBody)) {
                EXPECT_TRUE(Testing::Near(inkB, kBody)) << why << " command " << i;
            } else {
                EXPECT_TRUE(Testing::Near(inkA, kTint)) << why << " command " << i;
                EXPECT_TRUE(Testing::Near(inkB, faded)) << why << " command " << i;
            }
        }
    }
}

// The unit s is 0.055 of the shorter side, but at least 1. At 10 x 10 that would be 0.55, so the
// floor applies.
TEST(FishSpeciesArt, StrokesScaleWithTheShorterSideFromOnePixel)
{
    ArtPanel world;
    // The manta's horns stroke at exactly s.
    const std::pair<bool, float> rows[] = {
        {true, 1.0f},  // 10 x 10: 0.055 x 10 is below the floor
        {false, 5.5f}, // 200 x 100: 0.055 x 100
    };
    for (const auto& [small, width] : rows) {
        const DrawList list = small ? Draw(world, FishSpecies::MantaRay, {"fish", "fish--small"})
                                    : Draw(world, FishSpecies::MantaRay, {"fish"});
        const auto horns = InColour(list, DrawKind::Stroke, kTint);
        ASSERT_EQ(horns.size(), 2U);
        EXPECT_FLOAT_EQ(horns[0]->State.LineWidth, width);
        // The floor holds for s and not for the finished width: on the small fish the tail is 0.8
        // wide, on the large one 4.4.
        EXPECT_FLOAT_EQ(horns[1]->State.LineWidth, 0.8f * width) << "the tail";
    }
}

TEST(FishSpeciesArt, RepaintsOnlyForAWholePixelOfChange)
{
    auto fish = std::make_shared<FishSpeciesArt>(FishSpecies::Shark, false);
    // Clears the flag first, so the result speaks for this one size change. The event is sent
    // straight to the element, with no layout in between.
    const auto resize = [&](float w, float h) {
        fish->ClearRepaintDirty();
        Platform::Ui::GeometryChangedEvent e;
        e.NewRect = {0, 0, w, h};
        fish->SendEvent(e);
        return fish->IsRepaintDirty();
    };
    EXPECT_TRUE(resize(200, 100)) << "the first size";
    EXPECT_FALSE(resize(200.5f, 100.5f));
    EXPECT_FALSE(resize(200.9f, 100.9f)) << "measured from the size that last repainted";
    // Only 0.1 wider than the size just before, but a whole pixel wider than 200, the last width
    // that repainted. Comparing with the previous event instead would miss slow growth made of
    // small steps.
    EXPECT_TRUE(resize(201, 100));
    // Shrinking counts as well, and one side is enough: the width is unchanged here.
    EXPECT_TRUE(resize(201, 99));
    // Comparisons with NaN are false, so a bare "changed by at least 1" test would skip this
    // repaint.
    EXPECT_TRUE(resize(std::nanf(""), 99)) << "a size that is not a number repaints (to nothing)";
}

// Facing left mirrors every point about the box's vertical centre line.
TEST(FishSpeciesArt, FacingLeftMirrorsEveryPoint)
{
    ArtPanel world;
    for (FishSpecies species : kAll) {
        const std::string why(FishSpeciesArt::ClassFor(species));
        auto right = world.Add<FishSpeciesArt>({"fish"}, species, false);
        auto left = world.Add<FishSpeciesArt>({"fish"}, species, true);
        // The two fish are separate elements and may sit at different places, so each is measured
        // from its own box.
        const Rect a = right->ContentRect();
        const Rect b = left->ContentRect();
        const DrawList r = ArtPanel::Record(*right);
        const DrawList l = ArtPanel::Record(*left);
        ASSERT_EQ(r.Commands.size(), l.Commands.size()) << why;
        // Takes a point out of the right-facing box and flips it into the left-facing one. With
        // both boxes at x = 0 and 200 wide, a nose at 184 lands on 16; the height within the box
        // stays the same.
        const auto mirrored = [&](Vec2 p) { return Vec2{b.X + b.Width - (p.X - a.X), p.Y - a.Y + b.Y}; };
        for (std::size_t i = 0; i < r.Commands.size(); ++i) {
            const auto& pr = r.Commands[i].Path;
            const auto& pl = l.Commands[i].Path;
            ASSERT_EQ(pr.size(), pl.size()) << why << " command " << i;
            for (std::size_t k = 0; k < pr.size(); ++k) {
                // A circle starts at its rightmost point either way: its centre is what mirrors.
                if (pr[k].Verb == PathVerb::MoveTo && k + 1 < pr.size() && pr[k + 1].Verb == PathVerb::Arc)
                    continue;
                // How many of the three stored points the segment really uses: a cubic has two
                // controls and an end, a close has none, and the rest, arcs included, are compared
                // by P0 alone.
                const int points = pr[k].Verb == PathVerb::CubicTo ? 3
                                   : pr[k].Verb == PathVerb::Close ? 0
                                                                   : 1;
                const Vec2 rp[] = {pr[k].P0, pr[k].P1, pr[k].P2};
                const Vec2 lp[] = {pl[k].P0, pl[k].P1, pl[k].P2};
                for (int j = 0; j < points; ++j) {
                    EXPECT_NEAR(lp[j].X, mirrored(rp[j]).X, 1e-3)
                        << why << " command " << i << " segment " << k;
                    EXPECT_NEAR(lp[j].Y, mirrored(rp[j]).Y, 1e-3)
                        << why << " command " << i << " segment " << k;
                }
                // Mirroring moves a circle's centre but must leave its size alone.
                EXPECT_FLOAT_EQ(pl[k].Radius, pr[k].Radius) << why;
            }
        }
    }
}

} // namespace
} // namespace Casino::Games::FishShooting
