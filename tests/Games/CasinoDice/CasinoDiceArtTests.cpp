// The casino dice table art through the recording painter: which pips each face paints, where and
// in what ink, what the cabinet strokes for each of its inks and widths, the dice row's fitting as
// a pure table with its half-pixel band, and the rolling die's walk and tilt on a panel's clock.
#include "GameArt/ArtTestKit.h"
#include "Games/CasinoDice/CasinoDiceArt.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CasinoDice {
namespace {

using Games::Testing::PaintWorld;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;

// Builds dice art elements on small style sheets, records what they paint and checks the paths,
// inks and widths of the recorded commands. FaceDrawn and CabinetDrawn each create their own
// world, add the classes, update it and return the recording, so no drawing affects another. The
// fitting rules are then tested as plain arithmetic on floats. The rolling die runs on a clock
// that the test moves by hand, which makes its walk exact.
constexpr std::string_view kFaceSheet = R"(
.pips { position: absolute; left: 0; top: 0; width: 100px; height: 80px; padding: 10px; color: rgb(160, 20, 40); }
.pips.clear { color: rgba(160, 20, 40, 0); }
)";

struct Pip
{
    float X, Y, R;
};

// Turns a recording into one Pip per arc, in paint order, and checks on the way that each command
// is a filled full circle. The checks are not fatal, so a wrong command is reported and the list
// still comes back for the caller to compare.
std::vector<Pip> PipsOf(const DrawList& list)
{
    std::vector<Pip> pips;
    for (const auto& command : list.Commands) {
        EXPECT_EQ(command.Kind, DrawKind::Fill);
        EXPECT_EQ(command.Rule, Platform::Ui::FillRule::NonZero);
        EXPECT_EQ(command.Path.size(), 1U) << "one circle per path";
        for (const auto& segment : command.Path) {
            EXPECT_EQ(segment.Verb, PathVerb::Arc);
            // A sweep of 360 degrees is a whole circle; a smaller one would fill a cut-off pip.
            EXPECT_FLOAT_EQ(segment.EndDeg - segment.StartDeg, 360.0f);
            pips.push_back({segment.P0.X, segment.P0.Y, segment.Radius});
        }
    }
    return pips;
}

DrawList FaceDrawn(int32_t face, bool clear = false)
{
    PaintWorld world(kFaceSheet);
    auto pips = world.Add(std::make_shared<DieFaceElement>());
    pips->AddClass("pips");
    // The two-class rule outranks .pips and changes only the alpha, so the layout is the same and
    // the ink alone is gone.
    if (clear) pips->AddClass("clear");
    pips->Show(face);
    world.Update();
    return PaintWorld::Record(*pips);
}

struct FaceRow
{
    int32_t Face;
    // Indices into DieFaceElement::Slots in the order the pips are painted, since the test
    // compares them position by position.
    std::vector<int> Slots;
};

class CasinoDiceFacePips : public ::testing::TestWithParam<FaceRow>
{
};

TEST_P(CasinoDiceFacePips, LightTheFacesSlotsOnTheContentBox)
{
    const FaceRow& row = GetParam();
    const std::vector<Pip> pips = PipsOf(FaceDrawn(row.Face));
    // Must stop the test on a mismatch, because the loop below uses the pip index to read
    // row.Slots.
    ASSERT_EQ(pips.size(), row.Slots.size());
    // Content box: 80 × 60 from (10, 10); the radius is 0.085 of the shorter side.
    for (std::size_t i = 0; i < pips.size(); ++i) {
        const auto slot = DieFaceElement::Slots[static_cast<std::size_t>(row.Slots[i])];
        // Slots hold fractions of the content box. The 100 by 80 box loses 10 of padding on each
        // side, which leaves 80 across and 60 down.
        EXPECT_FLOAT_EQ(pips[i].X, 10 + 80 * slot.X) << "pip " << i;
        EXPECT_FLOAT_EQ(pips[i].Y, 10 + 60 * slot.Y) << "pip " << i;
        // That is 5.1 pixels for each face, however many pips it has.
        EXPECT_FLOAT_EQ(pips[i].R, 60 * 0.085f);
    }
}

// Six is five without its middle pip 4 and with 3 and 5 added. Slots 1 and 7 are not lit by any
// face.
INSTANTIATE_TEST_SUITE_P(Cases, CasinoDiceFacePips,
                         ::testing::Values(FaceRow{1, {4}}, FaceRow{2, {0, 8}}, FaceRow{3, {0, 4, 8}},
                                           FaceRow{4, {0, 2, 6, 8}}, FaceRow{5, {0, 2, 4, 6, 8}},
                                           FaceRow{6, {0, 2, 3, 5, 6, 8}}),
                         TestNames::From([](const FaceRow& r) { return "face " + std::to_string(r.Face); }));

TEST(CasinoDiceFaceArt, PaintsNothingForAFaceOutsideTheDieOrAClearInk)
{
    EXPECT_TRUE(FaceDrawn(0).IsEmpty()) << "a reply without dice";
    EXPECT_TRUE(FaceDrawn(7).IsEmpty());
    EXPECT_TRUE(FaceDrawn(6, true).IsEmpty()) << "a transparent text colour";
    // The counterpart to the empty drawings above: it shows that the same set-up does paint when
    // the face and the ink are valid.
    const DrawList inked = FaceDrawn(3);
    ASSERT_FALSE(inked.IsEmpty());
    EXPECT_NEAR(inked.Commands[0].State.FillColor.R, 160.0f / 255.0f, 1e-3);
}

// ---- the cabinet

constexpr std::string_view kCabinetSheet = R"(
.cab { position: absolute; left: 0; top: 0; width: 300px; height: 200px;
  color: rgb(80, 40, 20); background-tint-color: rgb(250, 220, 150); border-top-color: rgb(10, 10, 10);
  border-right-color: rgba(0, 0, 0, 0.8); border-bottom-color: rgb(230, 180, 70);
  border-top-right-radius: 10px; border-bottom-right-radius: 1px; border-top-left-radius: 30px; }
.cab.no-frame { border-top-right-radius: 0; }
.cab.no-shadow { border-right-color: rgba(0, 0, 0, 0); }
.cab.no-ink { color: rgba(80, 40, 20, 0); }
.cab.narrow { width: 58px; }
.cab.no-rim { border-bottom-right-radius: 0; }
.cab.thin { width: 20px; }
)";

// Records the cabinet on its own 300 by 200 box, with at most one modifier class that overrides a
// single property of the base rule.
DrawList CabinetDrawn(std::string_view modifier = {})
{
    PaintWorld world(kCabinetSheet);
    auto host = world.Add(std::make_shared<Platform::Ui::Element>());
    // In is the way to create a cabinet, so it goes into a temporary host first. Index 5 is past
    // the end of that empty host and is clamped. The cabinet is then taken out and added to the
    // world itself, while the returned pointer keeps it alive in between.
    auto cabinet = DiceCabinetElement::In(host.get(), 5, kCabinetClass);
    cabinet->RemoveFromHierarchy();
    world.Add(cabinet);
    cabinet->AddClass("cab");
    if (!modifier.empty()) cabinet->AddClass(modifier);
    world.Update();
    return PaintWorld::Record(*cabinet);
}

std::size_t Count(const DrawList& list, DrawKind kind)
{
    std::size_t n = 0;
    for (const auto& c : list.Commands)
        n += c.Kind == kind ? 1 : 0;
    return n;
}

TEST(CasinoDiceCabinet, StrokesRingsFrameLinesAndRimEachInItsInkAndWidth)
{
    const DrawList list = CabinetDrawn();
    // The order is part of the contract, since the checks below pick commands by index: 0 to 2 are
    // the rings, 3 the frame, 4 and 5 the lines, 6 the rim. Later strokes paint over earlier ones.
    ASSERT_EQ(list.Commands.size(), 7U) << "three rings, the frame, two lines, the rim";
    EXPECT_EQ(Count(list, DrawKind::Stroke), 7U);
    // Rings: half a frame wide, fading 0.55, 0.28, 0.12 of the shadow's 0.8.
    for (std::size_t i = 0; i < 3; ++i) {
        // Half of the frame width W, which the sheet passes in as the top right radius of 10.
        EXPECT_FLOAT_EQ(list.Commands[i].State.LineWidth, 5.0f);
        // With the shadow at 0.8 the three alphas come to 0.44, 0.224 and 0.096.
        EXPECT_NEAR(list.Commands[i].State.StrokeColor.A, 0.8f * DiceCabinetElement::ShadowAlpha[i], 1e-3);
    }
    const auto& frame = list.Commands[3];
    EXPECT_FLOAT_EQ(frame.State.LineWidth, 10.0f);
    EXPECT_NEAR(frame.State.StrokeColor.R, 80.0f / 255.0f, 1e-3);
    // The frame's outline runs half a frame in from the box.
    EXPECT_FLOAT_EQ(frame.Path.front().P0.X, 5.0f);
    // Lines at least 0.2 W wide (the rim width of 1 is under 2), with round caps, 0.3 W in.
    for (std::size_t i = 4; i < 6; ++i) {
        EXPECT_FLOAT_EQ(list.Commands[i].State.LineWidth, 2.0f);
        EXPECT_EQ(list.Commands[i].State.Cap, Platform::Ui::LineCap::Round);
        // The lines run between the corners: the top left radius of 30 sets the start, and 300 -
        // 30 = 270 the end.
        EXPECT_FLOAT_EQ(list.Commands[i].Path.front().P0.X, 30.0f);
        EXPECT_FLOAT_EQ(list.Commands[i].Path.back().P0.X, 270.0f);
    }
    // 0.3 of the frame width of 10 is 3 from the top edge, and 200 - 3 = 197 for the bottom line.
    EXPECT_FLOAT_EQ(list.Commands[4].Path.front().P0.Y, 3.0f);
    EXPECT_FLOAT_EQ(list.Commands[5].Path.front().P0.Y, 197.0f);
    // The rim uses its own width of 1 as given, without the minimum that applies to the lines.
    EXPECT_FLOAT_EQ(list.Commands[6].State.LineWidth, 1.0f);
    EXPECT_EQ(list.Commands[6].State.Join, Platform::Ui::LineJoin::Round);
}

struct CabinetRow
{
    const char* Modifier;
    // Strokes left out of the full seven.
    std::size_t Strokes;
};

class CasinoDiceCabinetSwitch : public ::testing::TestWithParam<CabinetRow>
{
};

TEST_P(CasinoDiceCabinetSwitch, EachInkOrWidthSwitchesItsPartOff)
{
    EXPECT_EQ(CabinetDrawn(GetParam().Modifier).Commands.size(), GetParam().Strokes);
}

// Losing the frame's width or ink removes everything, while a clear shadow costs the three rings
// (7 - 3 = 4) and a zero rim just itself. At 58 wide the corners of 30 need 60, so the two lines
// have no room and 5 remain. At 20 wide the frame of 10 on each side leaves nothing between, and
// nothing is painted.
INSTANTIATE_TEST_SUITE_P(Cases, CasinoDiceCabinetSwitch,
                         ::testing::Values(CabinetRow{"no-frame", 0}, CabinetRow{"no-ink", 0},
                                           CabinetRow{"no-shadow", 4}, CabinetRow{"narrow", 5},
                                           CabinetRow{"no-rim", 6}, CabinetRow{"thin", 0}),
                         TestNames::From([](const CabinetRow& r) { return std::string(r.Modifier); }));

TEST(CasinoDiceCabinet, GoesInAtItsIndexClampedToTheChildrenAndNowhereWithoutAHost)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    host->Add(std::make_shared<Platform::Ui::Element>());
    host->Add(std::make_shared<Platform::Ui::Element>());
    auto cabinet = DiceCabinetElement::In(host.get(), 1, kCabinetClass);
    ASSERT_TRUE(cabinet);
    EXPECT_EQ(host->Children()[1].get(), cabinet.get());
    EXPECT_TRUE(cabinet->HasClass("cd-screen__cabinet"));
    // The host has three children by now, so 40 is clamped to the end and the new cabinet becomes
    // the last child.
    auto last = DiceCabinetElement::In(host.get(), 40, kCabinetClass);
    EXPECT_EQ(host->Children().back().get(), last.get());
    EXPECT_EQ(DiceCabinetElement::In(nullptr, 0, kCabinetClass), nullptr);
    // The inset comes off both sides: the width would be 10 - 16 = -6 and is held at 0, while the
    // height is 30 - 16 = 14.
    const auto inset = DiceCabinetElement::Inset({0, 0, 10, 30}, 8);
    EXPECT_FLOAT_EQ(inset.Width, 0.0f);
    EXPECT_FLOAT_EQ(inset.Height, 14.0f);
}

// ---- fitting the dice

struct FitRow
{
    const char* Why;
    float Width, Height, Gap, Smallest, Largest;
    std::optional<float> Side;
};

class CasinoDiceFitSide : public ::testing::TestWithParam<FitRow>
{
};

TEST_P(CasinoDiceFitSide, IsHeldByTheRowAndTheProbe)
{
    const FitRow& r = GetParam();
    // Compares optionals, so null has to match null, and a side has to match exactly with no
    // tolerance.
    EXPECT_EQ(CasinoDiceFit::Side(r.Width, r.Height, r.Gap, r.Smallest, r.Largest), r.Side);
}

// Stands for a size that is not known. Ordered comparisons with NaN are false, so a plain "not
// above 0" test written as x <= 0 would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The limits are applied in turn: the width gives a share, the height of 70 cuts 120 down to 70,
// and a row of 100 is raised to the smallest side, 60. The bounds must form a real range, so 120
// to 120 gives null, as do an empty row and a NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceFitSide,
    ::testing::Values(FitRow{"a wide row gives the largest", 300, 200, 10, 60, 120, 120.0f},
                      FitRow{"a narrower row gives the width share", 200, 200, 10, 60, 120, 80.0f},
                      FitRow{"a low row caps the side", 300, 70, 10, 60, 120, 70.0f},
                      FitRow{"never below the smallest", 100, 200, 10, 60, 120, 60.0f},
                      FitRow{"an empty row fits nothing", 0, 200, 10, 60, 120, std::nullopt},
                      FitRow{"a NaN height fits nothing", 300, kNaN, 10, 60, 120, std::nullopt},
                      FitRow{"bounds that are no range fit nothing", 300, 200, 10, 120, 120, std::nullopt},
                      FitRow{"no max-height fits nothing", 300, 200, 10, 60, kNaN, std::nullopt}),
    TestNames::From(&FitRow::Why));

TEST(CasinoDiceFitSide, MovesOnlyOutsideTheHalfPixelBand)
{
    // A NaN current side means none has been set, so the first real side has to be applied.
    EXPECT_TRUE(CasinoDiceFit::Moves(kNaN, 80));
    EXPECT_FALSE(CasinoDiceFit::Moves(80, 80.49f));
    EXPECT_FALSE(CasinoDiceFit::Moves(80, 79.6f));
    // The edge of the band counts as a move: a change of 0.5 is applied, while 0.49 and 0.4 are
    // not. This keeps tiny layout differences from resizing the dice.
    EXPECT_TRUE(CasinoDiceFit::Moves(80, 80.5f));
    EXPECT_TRUE(CasinoDiceFit::Moves(80, 79.4f));
}

// ---- the rolling die

TEST(CasinoDiceRollingDie, WalksTheFacesFromItsPhaseAndTiltsOppositeToItsPartner)
{
    PaintWorld world("");
    auto host = world.Add(std::make_shared<Platform::Ui::Element>());
    CasinoDiceDie one(*host);
    CasinoDiceDie two(*host);
    EXPECT_EQ(one.FaceElement().Face(), 1);
    one.StartRoll(*host, 10, 0);
    // The same step time with phase 1 puts this die one face ahead of its partner and tilts it the
    // other way.
    two.StartRoll(*host, 10, 1);
    EXPECT_TRUE(one.Body().HasClass("is-rolling"));
    std::vector<int32_t> walkOne, walkTwo;
    int64_t now = 0;
    for (int tick = 0; tick < 7; ++tick) {
        now += 10;
        // Update takes the absolute time. The clock moves by 10, the same as the roll's step, so
        // each pass shows exactly one new face.
        world.Update(now);
        walkOne.push_back(one.FaceElement().Face());
        walkTwo.push_back(two.FaceElement().Face());
        EXPECT_NE(one.Body().HasClass("is-tilt-a"), one.Body().HasClass("is-tilt-b")) << "exactly one tilt";
        EXPECT_NE(one.Body().HasClass("is-tilt-a"), two.Body().HasClass("is-tilt-a")) << "opposite ways";
    }
    // Seven steps are enough to see the wrap: after 6 comes 1, never 0 or 7, which would paint
    // nothing.
    EXPECT_EQ(walkOne, (std::vector<int32_t>{2, 3, 4, 5, 6, 1, 2}));
    EXPECT_EQ(walkTwo, (std::vector<int32_t>{3, 4, 5, 6, 1, 2, 3}));

    // Landing at time 70 with a hold of 30 must end the roll, clear both tilts and show the given
    // face at once, without waiting for an update.
    one.Land(5, 30);
    EXPECT_FALSE(one.Body().HasClass("is-rolling"));
    EXPECT_FALSE(one.Body().HasClass("is-tilt-a") || one.Body().HasClass("is-tilt-b"));
    EXPECT_TRUE(one.Body().HasClass("is-landed"));
    EXPECT_EQ(one.FaceElement().Face(), 5);
    // Time 80 is one roll step later but still within the hold, so a step left over from the roll
    // would show up here as a changed face.
    world.Update(now + 10);
    EXPECT_EQ(one.FaceElement().Face(), 5) << "a landed die walks no more";
    // Time 110 is past the end of the hold at 70 + 30 = 100, so the class must be gone.
    world.Update(now + 40);
    EXPECT_FALSE(one.Body().HasClass("is-landed")) << "held for its hold only";
    two.Land(2, 0);
    EXPECT_FALSE(two.Body().HasClass("is-landed")) << "no hold, no class";

    // Two unusable sides, NaN and a negative one, go first; the die must still take the 64 that
    // follows and end up square.
    one.SetSide(kNaN);
    one.SetSide(-4);
    one.SetSide(64);
    // The layout is read after an update, because a new side shows in Layout once the world has
    // laid the die out again.
    world.Update(now + 60);
    EXPECT_FLOAT_EQ(one.Body().Layout().Width, 64.0f);
    EXPECT_FLOAT_EQ(one.Body().Layout().Height, 64.0f);
}

} // namespace
} // namespace Casino::Games::CasinoDice
