/*
 * Checks the lobby's painted ornaments by recording what an element draws and reading the recorded
 * commands and meshes, with no pixels compared. Paint is the usual path: it adds a styled element
 * to a panel, binds a mark to it and returns the recording. The binding tests call Apply
 * themselves, since they are about repeated, replaced and refused bindings. Commands are addressed
 * by index, so these tests also fix the order in which a mark draws its parts; adding or
 * reordering a part means updating the indexes here.
 */
#include "LobbyArtTestKit.h"
#include "Shell/Lobby/LobbyOrnament.h"
#include "ShellKit/IconGlyph.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Casino::Shell {
namespace {

using namespace ArtTest;

// Gives five style colours five different values, so a recorded colour tells which property it
// came from: red is the text, green the top border, blue the right, yellow the bottom and magenta
// the background.
constexpr std::string_view kEveryColour = "color: #ff0000; border-top-color: #00ff00; border-right-color: "
                                          "#0000ff; border-bottom-color: #ffff00; background-color: #ff00ff";

// Adds a new element per call, so several paints can share one panel without their painters
// mixing.
DrawList Paint(PanelFixture& panel, LobbyMark mark, std::string_view style)
{
    auto element = panel.Add(style);
    LobbyOrnament::Apply(element.get(), mark);
    return Record(*element);
}

// ---- binding ----

TEST(OrnamentBinding, BindingTheSameMarkTwiceLeavesOnePainter)
{
    PanelFixture panel;
    auto once = panel.Add("width: 80px; height: 80px; " + std::string(kEveryColour));
    auto twice = panel.Add("width: 80px; height: 80px; " + std::string(kEveryColour));
    LobbyOrnament::Apply(once.get(), LobbyMark::Avatar);
    LobbyOrnament::Apply(twice.get(), LobbyMark::Avatar);
    LobbyOrnament::Apply(twice.get(), LobbyMark::Avatar);
    // Compared with an element bound once rather than with a fixed number: a second painter would
    // double the count, while a change to the avatar's drawing leaves this test alone.
    EXPECT_EQ(Record(*twice).Commands.size(), Record(*once).Commands.size());
    EXPECT_EQ(LobbyOrnament::BoundMark(*twice), LobbyMark::Avatar);
    // Binding also takes the element out of picking, so an ornament does not catch taps meant for
    // what it decorates.
    EXPECT_EQ(twice->Picking(), Platform::Ui::PickingMode::Ignore);
}

TEST(OrnamentBinding, AnotherMarkReplacesEveryPainterOfTheElement)
{
    PanelFixture panel;
    auto element = panel.Add("width: 80px; height: 80px; " + std::string(kEveryColour));
    // A painter that LobbyOrnament did not add. It strokes, while a burst only fills, so if it
    // survived it would show in both the count and the kinds below.
    element->AddPaintCallback([](Platform::Ui::MeshGenerationContext& context) {
        context.Painter().BeginPath();
        context.Painter().MoveTo({0, 0});
        context.Painter().LineTo({1, 1});
        context.Painter().Stroke();
    });
    LobbyOrnament::Apply(element.get(), LobbyMark::Avatar);
    LobbyOrnament::Apply(element.get(), LobbyMark::Burst);
    const DrawList list = Record(*element);
    // Sixteen filled rays and nothing of the avatar or of the earlier painter.
    ASSERT_EQ(list.Commands.size(), 16u);
    for (const auto& command : list.Commands)
        EXPECT_EQ(command.Kind, DrawKind::Fill);
    EXPECT_EQ(LobbyOrnament::BoundMark(*element), LobbyMark::Burst);
}

TEST(OrnamentBinding, ASlotHoldingSomethingElseCountsAsUnbound)
{
    PanelFixture panel;
    auto element = panel.Add("width: 80px; height: 10px; " + std::string(kEveryColour));
    // The user data slot is where the bound mark is kept, and it can hold a value of another type.
    // Reading it as a mark must then give None instead of failing, and Apply may overwrite it.
    element->UserData() = IconGlyph::Star;
    EXPECT_EQ(LobbyOrnament::BoundMark(*element), LobbyMark::None);
    LobbyOrnament::Apply(element.get(), LobbyMark::Rule);
    EXPECT_EQ(LobbyOrnament::BoundMark(*element), LobbyMark::Rule);
    EXPECT_FALSE(Record(*element).IsEmpty());
}

TEST(OrnamentBinding, NoneAndANullElementBindNothing)
{
    // Has no result to check: the test passes this step by returning without a crash.
    LobbyOrnament::Apply(nullptr, LobbyMark::Burst);
    Platform::Ui::Element element;
    LobbyOrnament::Apply(&element, LobbyMark::None);
    // None must leave the element as it was, with neither a painter nor a value in the slot; an
    // empty slot differs from a slot that holds None.
    EXPECT_FALSE(element.HasPaintCallbacks());
    EXPECT_FALSE(element.UserData().has_value());
}

// ---- every mark: nothing without colours or area ----

struct MarkCase
{
    // Supplies the readable test name through TestNames::From, so it should differ from case to
    // case.
    std::string_view Why;
    LobbyMark Mark;
};

class EveryMark : public ::testing::TestWithParam<MarkCase>
{
protected:
    // Built anew for each parameter, as the test framework makes a new fixture object per test.
    PanelFixture _panel;
};

TEST_P(EveryMark, PaintsWithTheStylesColours)
{
    EXPECT_FALSE(
        Paint(_panel, GetParam().Mark, "width: 120px; height: 60px; " + std::string(kEveryColour)).IsEmpty());
}

TEST_P(EveryMark, AllColoursTransparentDrawsNothing)
{
    // The border keeps a full red channel with zero alpha, so a mark that looked at the red, green
    // and blue values instead of the alpha would be caught drawing.
    const DrawList list =
        Paint(_panel, GetParam().Mark,
              "width: 120px; height: 60px; color: transparent; border-color: rgba(255, 0, 0, 0); "
              "background-color: transparent");
    EXPECT_TRUE(list.IsEmpty());
    // The ground mark paints its bands as meshes and not as commands, so these are checked by
    // themselves.
    EXPECT_TRUE(list.Meshes.empty());
}

TEST_P(EveryMark, ABoxWithoutAreaDrawsNothing)
{
    // One side is zero at a time and the other keeps a normal size, so testing just the width or
    // just the height would not be enough. All the colours are set, which leaves the missing area
    // as the one reason to draw nothing.
    for (const std::string_view size : {"width: 0; height: 60px", "width: 120px; height: 0"})
        EXPECT_TRUE(
            Paint(_panel, GetParam().Mark, std::string(size) + "; " + std::string(kEveryColour)).IsEmpty())
            << size;
}

// A new mark has to be added here to get these three checks. None is left out because it binds no
// painter at all.
INSTANTIATE_TEST_SUITE_P(
    Marks, EveryMark,
    ::testing::Values(MarkCase{"tile frame", LobbyMark::TileFrame}, MarkCase{"ribbon", LobbyMark::Ribbon},
                      MarkCase{"avatar", LobbyMark::Avatar}, MarkCase{"burst", LobbyMark::Burst},
                      MarkCase{"ground", LobbyMark::Ground}, MarkCase{"rule", LobbyMark::Rule}),
    TestNames::From(&MarkCase::Why));

// ---- colour choice: a transparent first colour falls back to the next ----

struct FallbackCase
{
    // One row: a style that withholds some colours, the command to look at, and the colour that
    // should have been chosen for it.
    std::string_view Why;
    LobbyMark Mark;
    std::string_view Style;
    std::size_t Command; // the command whose colour is checked
    Color Expected;
};

class ColourFallback : public ::testing::TestWithParam<FallbackCase>
{
};

TEST_P(ColourFallback, TakesTheNextColourThatShows)
{
    const FallbackCase& c = GetParam();
    PanelFixture panel;
    const DrawList list = Paint(panel, c.Mark, "width: 120px; height: 60px; " + std::string(c.Style));
    // Stops the test before the index below could run past the end of a shorter recording.
    ASSERT_GT(list.Commands.size(), c.Command);
    const Color got = InkOf(list.Commands[c.Command]);
    EXPECT_TRUE(SameRgb(got, c.Expected)) << Describe(got);
    // Alpha is compared apart from the colour because the faded parts differ from their source in
    // alpha alone: the frame's shadow is the same red as its main outline, at 0.45 instead of 1.
    EXPECT_NEAR(got.A, c.Expected.A, 1e-3);
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};

// The rows walk down each chain by removing one colour at a time. For the frame's main outline,
// transparent text with green and yellow borders gives the top border's green; without the top
// border the same command turns to the bottom border's yellow. The indexes hold for these styles:
// the avatar's ring is command 2 here, but 3 once a background adds the backing disc in front.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourFallback,
    ::testing::Values(
        // Frame commands: shadow outline, main outline, highlight outline, then gems.
        FallbackCase{"frame main from the top border", LobbyMark::TileFrame,
                     "color: transparent; border-top-color: #00ff00; border-bottom-color: #ffff00", 1,
                     kGreen},
        FallbackCase{"frame main from the bottom border", LobbyMark::TileFrame,
                     "color: transparent; border-bottom-color: #ffff00", 1, kYellow},
        FallbackCase{"frame shadow is the main colour faded", LobbyMark::TileFrame, "color: #ff0000", 0,
                     Color{1, 0, 0, 0.45f}},
        FallbackCase{"frame highlight is the main colour", LobbyMark::TileFrame, "color: #ff0000", 2, kRed},
        // Ribbon commands: two tails, body, border, shine.
        FallbackCase{"ribbon body from the text colour", LobbyMark::Ribbon, "color: #ff0000", 2, kRed},
        FallbackCase{"ribbon tails are the body faded", LobbyMark::Ribbon, "background-color: #00ff00", 0,
                     Color{0, 1, 0, 0.7f}},
        FallbackCase{"ribbon border from the top border", LobbyMark::Ribbon,
                     "color: transparent; background-color: #ff0000; border-top-color: #00ff00", 3, kGreen},
        // Avatar commands: head, shoulders, ring (no backing disc without a background).
        FallbackCase{"avatar ring from the top border", LobbyMark::Avatar,
                     "color: transparent; border-top-color: #00ff00", 2, kGreen},
        FallbackCase{"avatar figure is the ring colour", LobbyMark::Avatar, "color: #ff0000", 0, kRed},
        // Burst commands: rays alternate.
        FallbackCase{"burst alternate rays at half the ray colour", LobbyMark::Burst, "color: #ff0000", 1,
                     Color{1, 0, 0, 0.5f}},
        FallbackCase{"burst alternate rays in the right border", LobbyMark::Burst,
                     "color: #ff0000; border-right-color: #00ff00", 1, kGreen},
        FallbackCase{"burst rays from the right border", LobbyMark::Burst,
                     "color: transparent; border-right-color: #00ff00", 0, kGreen},
        // Rule commands: line, gem face, gem eye.
        FallbackCase{"rule line from the bottom border", LobbyMark::Rule,
                     "color: transparent; border-bottom-color: #ffff00", 0, kYellow},
        FallbackCase{"rule gem face from the top border", LobbyMark::Rule,
                     "color: #ff0000; border-top-color: #00ff00", 1, kGreen},
        FallbackCase{"rule gem eye is the line colour", LobbyMark::Rule,
                     "color: #ff0000; border-top-color: #00ff00", 2, kRed}),
    TestNames::From(&FallbackCase::Why));

// ---- geometry ----

TEST(TileFrame, BandCornerOutlinesAndGemsFollowTheSmallerSide)
{
    // The sides differ so that the result shows which one counts. The main line is 3.3 wide, which
    // is 0.055 of the 60 px height; taken from the width it would be 5.5.
    PanelFixture panel;
    const DrawList list =
        Paint(panel, LobbyMark::TileFrame, "width: 100px; height: 60px; " + std::string(kEveryColour));
    ASSERT_EQ(list.Commands.size(), 3u + 8u) << "three outlines and four gems of two rhombi";
    // Shadow: width 0.9 * 3.3, inset 4.125, radius 9 - 4.125; its path starts at (inset + r, inset).
    EXPECT_NEAR(list.Commands[0].State.LineWidth, 2.97f, 1e-4);
    // The inset and the reduced radius add up to the outer radius again: 4.125 + (9 - 4.125) = 9.
    EXPECT_NEAR(list.Commands[0].Path.front().P0.X, 9.0f, 1e-4);
    EXPECT_NEAR(list.Commands[0].Path.front().P0.Y, 4.125f, 1e-4);
    EXPECT_NEAR(list.Commands[1].State.LineWidth, 3.3f, 1e-4);
    EXPECT_NEAR(list.Commands[2].State.LineWidth, 0.858f, 1e-4);
    // The first gem: centred 4.35 in from the top-left corner, half-diagonal 3.135.
    const auto& top = list.Commands[3].Path.front().P0;
    // Command 3 is the first after the outlines. A rhombus path starts at its top point, so x is
    // the gem's centre and y is 4.35 - 3.135 = 1.215.
    EXPECT_NEAR(top.X, 4.35f, 1e-4);
    EXPECT_NEAR(top.Y, 4.35f - 3.135f, 1e-4);
    // The third gem sits at the bottom-right corner.
    const auto& third = list.Commands[7].Path.front().P0;
    // With two commands to a gem, the third gem starts at 3 + 2 * 2 = 7. Its top point is at x
    // 95.65 and y 52.515.
    EXPECT_NEAR(third.X, 100 - 4.35f, 1e-4);
    EXPECT_NEAR(third.Y, 60 - 4.35f - 3.135f, 1e-4);
}

TEST(Rule, LeavesAGapRoundTheGemAtTheCentre)
{
    PanelFixture panel;
    const DrawList list =
        Paint(panel, LobbyMark::Rule, "width: 200px; height: 10px; " + std::string(kEveryColour));
    // The line is one command although it has two pieces, followed by the face and the eye of the
    // gem.
    ASSERT_EQ(list.Commands.size(), 3u);
    const auto line = PointsOf(list.Commands[0]);
    // Two separate segments, start and end of each: 0 to 92 and 108 to 200. The gap is 8 px to
    // either side of the centre at 100.
    ASSERT_EQ(line.size(), 4u);
    EXPECT_FLOAT_EQ(list.Commands[0].State.LineWidth, 1);
    EXPECT_FLOAT_EQ(line[0].X, 0);
    EXPECT_FLOAT_EQ(line[1].X, 92);
    EXPECT_FLOAT_EQ(line[2].X, 108);
    EXPECT_FLOAT_EQ(line[3].X, 200);
    EXPECT_FLOAT_EQ(line[1].Y, 5);
    const auto gem = PointsOf(list.Commands[1]);
    ASSERT_EQ(gem.size(), 4u);
    EXPECT_FLOAT_EQ(gem[0].X, 100);
    // The gem's half-diagonal is 4.5 in a box 10 high, so its top point is at 5 - 4.5 = 0.5 and
    // its right point at 104.5, which leaves 3.5 px before the line goes on at 108.
    EXPECT_FLOAT_EQ(gem[0].Y, 0.5f);
    EXPECT_FLOAT_EQ(gem[1].X, 104.5f);
}

TEST(Avatar, CentresTheRingAndPlacesTheFigureFromTheTop)
{
    PanelFixture panel;
    const DrawList list =
        Paint(panel, LobbyMark::Avatar, "width: 80px; height: 100px; " + std::string(kEveryColour));
    // The background colour in the style brings the backing disc, which moves the other parts up
    // by one index.
    ASSERT_EQ(list.Commands.size(), 4u) << "backing, head, shoulders, ring";
    const auto& backing = list.Commands[0].Path.front();
    EXPECT_TRUE(SameRgb(list.Commands[0].State.FillColor, {1, 0, 1, 1}));
    // Half of what the ring's width leaves of the smaller side: (80 - 7.2) / 2 = 36.4, centred in
    // the 80 by 100 box.
    EXPECT_NEAR(backing.Radius, 36.4f, 1e-4);
    EXPECT_FLOAT_EQ(backing.P0.X, 40);
    EXPECT_FLOAT_EQ(backing.P0.Y, 50);
    // Head and shoulders are placed by the smaller side but measured from the top edge: 0.38 * 80
    // = 30.4 and 0.98 * 80 = 78.4. Centring them like the ring would add 10 to both.
    EXPECT_NEAR(list.Commands[1].Path.front().P0.Y, 30.4f, 1e-4);
    const auto& shoulders = list.Commands[2].Path.front();
    EXPECT_NEAR(shoulders.P0.Y, 78.4f, 1e-4);
    // With y growing downwards, 180 to 360 degrees is the upper half of the circle, which gives
    // the rounded shoulders.
    EXPECT_FLOAT_EQ(shoulders.StartDeg, 180);
    EXPECT_FLOAT_EQ(shoulders.EndDeg, 360);
    EXPECT_EQ(list.Commands[3].Kind, DrawKind::Stroke);
    EXPECT_NEAR(list.Commands[3].State.LineWidth, 7.2f, 1e-4);
}

TEST(Ground, HasAGlowOnlyWithARightBorderColour)
{
    PanelFixture panel;
    const DrawList lit =
        Paint(panel, LobbyMark::Ground, "width: 200px; height: 100px; " + std::string(kEveryColour));
    // Leaves out the right border, the colour the glow needs, and keeps the three that the bands
    // use.
    const DrawList unlit = Paint(panel, LobbyMark::Ground,
                                 "width: 200px; height: 100px; color: #ff0000; border-top-color: #00ff00; "
                                 "border-bottom-color: #ffff00");
    ASSERT_EQ(unlit.Meshes.size(), 2u) << "the sky and floor bands";
    EXPECT_GT(lit.Meshes.size(), unlit.Meshes.size()) << "and the glow over them";
    // The sky band meets the floor band at the horizon colour, 0.46 of the way down.
    for (const auto& v : unlit.Meshes[1].Vertices) {
        // The floor band's vertices lie at the horizon, 46, or further down. The limit of 46.5
        // tells the two apart with room for rounding.
        const bool top = v.Position.Y < 46.5f;
        EXPECT_TRUE(SameRgb(v.Tint, top ? kGreen : kYellow)) << v.Position.Y;
    }
}

TEST(Ground, WithoutABottomBorderTheLowerBandIsOneFlatColour)
{
    PanelFixture panel;
    const DrawList list = Paint(panel, LobbyMark::Ground,
                                "width: 200px; height: 100px; color: #ff0000; border-top-color: #00ff00");
    // Still two bands: a missing bottom border changes the colour of the floor band, not the
    // number of meshes.
    ASSERT_EQ(list.Meshes.size(), 2u);
    // The lower edge falls back to the horizon colour, so the gradient has the same green at both
    // ends.
    for (const auto& v : list.Meshes[1].Vertices)
        EXPECT_TRUE(SameRgb(v.Tint, kGreen));
}

TEST(Burst, SixteenRaysFromNearTheLowerLeftReachPastTheBox)
{
    PanelFixture panel;
    const DrawList list =
        Paint(panel, LobbyMark::Burst, "width: 100px; height: 50px; " + std::string(kEveryColour));
    ASSERT_EQ(list.Commands.size(), 16u);
    const auto first = PointsOf(list.Commands[0]);
    ASSERT_EQ(first.size(), 3u);
    // The origin is at 0.18 of the width and 0.94 of the height: 18 of 100 and 47 of 50.
    EXPECT_FLOAT_EQ(first[0].X, 18);
    EXPECT_FLOAT_EQ(first[0].Y, 47);
    // Ray 0 points straight up: its two far corners straddle the origin's x, 140 px away.
    EXPECT_LT(first[1].X, 18);
    EXPECT_GT(first[2].X, 18);
    // The far corners lie 5.2 degrees to either side of the ray's direction, so they end slightly
    // lower than 140 px up: 47 - 139.42 is about -92.4, well above the top edge of the box.
    EXPECT_NEAR(first[1].Y, 47 - 140 * std::cos(5.2f * 3.14159265f / 180), 1e-2);
    EXPECT_TRUE(SameRgb(InkOf(list.Commands[0]), kRed));
    // Odd rays take the right border's blue when there is one; the half-strength ray colour is
    // used when it is missing.
    EXPECT_TRUE(SameRgb(InkOf(list.Commands[1]), {0, 0, 1, 1}));
}

} // namespace
} // namespace Casino::Shell
