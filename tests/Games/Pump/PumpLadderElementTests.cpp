// The payout ladder through the recording painter: its bars on the logarithm of their
// multipliers in either orientation, the colour of each bar through a bet and its disclosure, the
// next bar's outline, the burst cross and the baseline; and its setters.
#include "Games/Pump/PumpLadderElement.h"
#include "PumpArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Pump {
namespace {

using namespace PumpArtTest;

// Stacked: a content box of 80 x 400 at (0, 2) under the 2 px top border (baseline and cross
// width) and over the 3 px bottom border (outline width). Side by side: 400 x 80.
constexpr std::string_view kSheet = R"(
.ladder { position: absolute; left: 0; top: 0; width: 80px; height: 405px; border-width: 0;
  border-top-width: 2px; border-bottom-width: 3px; border-color: rgba(0, 0, 0, 0);
  color: #ff0000; background-tint-color: #00ff00; border-left-color: #ffffff;
  border-right-color: #ffff00; border-top-left-radius: 4px; }
.wide { width: 400px; height: 85px; }
.no-outline { border-bottom-width: 0; }
.no-width { width: 0; }
.no-baseline { border-top-width: 0; }
.thin-baseline { border-top-width: 0.5px; height: 403.5px; }
.no-cut { border-top-left-radius: 0; }
.big-cut { border-top-left-radius: 200px; }
.no-done { color: rgba(255, 0, 0, 0); }
.no-pending { background-tint-color: rgba(0, 255, 0, 0); }
.no-next { border-left-color: rgba(255, 255, 255, 0); }
)";

// The four colours repeat the sheet's: color fills done bars, background-tint-color fills pending
// ones, border-left-color strokes the next outline and border-right-color marks the burst. They
// must stay distinct, because the tests pick strokes out of a draw list by colour alone.
const Color kDone = Rgb(255, 0, 0);
const Color kPending = Rgb(0, 255, 0);
const Color kNext = Rgb(255, 255, 255);
const Color kBurst = Rgb(255, 255, 0);
// Mirrors border-bottom-width in the sheet; the outline test derives its inset from it, so both
// have to change together.
constexpr float kOutline = 3;
// Mirrors border-top-width in the sheet, which sets the stroke width of both the baseline and the
// burst cross.
constexpr float kBaseline = 2;

// Powers of 1.5: the bars' shares of the log scale are exactly 1/4, 2/4, 3/4 and 1.
const std::vector<double> kFour{1.5, 2.25, 3.375, 5.0625};

// Puts one ladder element in a styled panel and records what it draws. The box is settled before
// the rungs are set, and a test may go on calling setters until it asks for Draw.
struct Ladder
{
    explicit Ladder(std::string_view modifier = {}, std::vector<double> rungs = kFour)
    {
        // The modifier becomes a second class name after the space, so its rule overrides single
        // properties of the ladder rule.
        element = art.Add<PumpLadderElement>("ladder " + std::string(modifier));
        art.Settle();
        element->SetLadder(rungs);
    }
    [[nodiscard]] DrawList Draw() const { return Record(*element); }
    // Declared before the element so that it is destroyed after it: the fixture's own reference to
    // the element goes first, then the panel.
    ArtPanel art{kSheet};
    std::shared_ptr<PumpLadderElement> element;
};

struct EmptyCase
{
    // Serves twice: TestNames::From builds the case name from it, and failures print it.
    const char* Why;
    const char* Modifier;
    std::vector<double> Rungs;
};

class PumpLadderEmpty : public ::testing::TestWithParam<EmptyCase>
{
};

TEST_P(PumpLadderEmpty, DrawsNothing)
{
    const EmptyCase& row = GetParam();
    Ladder l(row.Modifier, row.Rungs);
    // A zero outline width has to suppress the whole drawing, bars and baseline included, and not
    // just the outline. The check is therefore on the entire list rather than on one kind of
    // command.
    EXPECT_TRUE(l.Draw().IsEmpty()) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(Table, PumpLadderEmpty,
                         ::testing::Values(EmptyCase{"no rungs", "", {}},
                                           EmptyCase{"a zero outline width", "no-outline", kFour},
                                           EmptyCase{"an empty box", "no-width", kFour}),
                         TestNames::From(&EmptyCase::Why));

struct FitCase
{
    const char* Why;
    const char* Modifier;
    std::vector<double> Rungs;
    // Expected log(multiplier) / log(last rung), held to 0 through 1. With a last rung of 5.0625,
    // a rung of 1.5 gives 1/4. The scale comes from the last rung and not the largest: {9, 3}
    // gives 2 for the first bar, held to 1, and {2, 4, 1} has log 1 = 0 to divide by, so the
    // shares are 0. The test indexes this beside Rungs, so both need the same length.
    std::vector<float> Shares; // of the log scale, per bar
};

class PumpLadderFit : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(PumpLadderFit, SizesEachBarOnTheLogOfItsMultiplier)
{
    const FitCase& row = GetParam();
    Ladder l(row.Modifier, row.Rungs);
    // Kept in a named local because the helpers hand back pointers to commands, which are read
    // until the end of the test.
    const DrawList list = l.Draw();
    const auto bars = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(bars.size(), row.Rungs.size()) << row.Why;
    const bool wide = std::string_view(row.Modifier) == "wide";
    // One set of numbers serves both orientations, since the wide box swaps the two sides: the
    // bars are spread over 400 and grow across 80. The content starts 2 down, under the top
    // border.
    const float along = 400, across = 80, top = 2;
    const float pitch = along / static_cast<float>(row.Rungs.size());
    // A bar takes 74% of its slot. Four rungs give a pitch of 100 and bars 74 thick, with a gap of
    // 13 on either side; a single rung gives 296 of 400.
    const float thick = std::max(0.74f * pitch, 1.0f);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bounds b = BoundsOf(Corners(*bars[i]));
        // Even a share of 0 keeps 22% of the box, so a bar at the minimum is 80 * 0.22 = 17.6
        // long. A share of 1/2 gives 80 * 0.61 = 48.8, and a share of 1 the full 80.
        const float length = std::max(across * (0.22f + 0.78f * row.Shares[i]), 1.0f);
        // Centres the bar in its slot: with four rungs, bar 1 starts at 100 + (100 - 74) / 2 =
        // 113.
        const float start = pitch * static_cast<float>(i) + (pitch - thick) / 2;
        if (wide) {
            EXPECT_NEAR(b.Left, start, 1e-3) << row.Why << " bar " << i;
            EXPECT_NEAR(b.Width(), thick, 1e-3) << row.Why << " bar " << i;
            EXPECT_NEAR(b.Bottom, top + across, 1e-3) << row.Why << " bar " << i << " stands on the bottom";
            EXPECT_NEAR(b.Height(), length, 1e-3) << row.Why << " bar " << i;
        } else {
            // Y grows downward while the ladder climbs, so the start is taken off the bottom edge:
            // bar 0 of four ends at 2 + 400 - 13 = 389 and later bars lie above it.
            EXPECT_NEAR(b.Bottom, top + along - start, 1e-3) << row.Why << " bar " << i << " stacks upward";
            EXPECT_NEAR(b.Height(), thick, 1e-3) << row.Why << " bar " << i;
            EXPECT_NEAR(b.Left, 0, 1e-3) << row.Why << " bar " << i << " grows from the left";
            EXPECT_NEAR(b.Width(), length, 1e-3) << row.Why << " bar " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PumpLadderFit,
    ::testing::Values(FitCase{"stacked in a tall box", "", kFour, {0.25f, 0.5f, 0.75f, 1}},
                      FitCase{"side by side in a wide box", "wide", kFour, {0.25f, 0.5f, 0.75f, 1}},
                      FitCase{"multipliers all at most one sit at the minimum", "", {1, 0.5, 1}, {0, 0, 0}},
                      FitCase{"a top rung at one flattens the rest", "", {2, 4, 1}, {0, 0, 0}},
                      FitCase{"a rung at or under one is at the minimum", "wide", {1, 0.8, 4}, {0, 0, 1}},
                      FitCase{"a rung over the top rung is held to the full length", "", {9, 3}, {1, 1}},
                      FitCase{"a single rung fills the box", "wide", {1.96}, {1}},
                      FitCase{"a rung that is not a number sits at the minimum",
                              "",
                              {std::numeric_limits<double>::quiet_NaN(), 4},
                              {0, 1}},
                      FitCase{"an infinite top rung flattens the rest",
                              "wide",
                              {2, std::numeric_limits<double>::infinity()},
                              {0, 0}}),
    TestNames::From(&FitCase::Why));

// A plain TEST may share its name with the parameterised fixture above, because the instantiated
// suite is registered under the Table/ prefix.
TEST(PumpLadderFit, ManyRungsKeepAPixelOfThickness)
{
    // 800 rungs in 400 px leave a pitch of 0.5, and 74% of that is 0.37, under the one pixel
    // floor. The multipliers run from 1.01 to 9, all above one and rising, so no other limit comes
    // into play.
    std::vector<double> rungs(800);
    for (std::size_t i = 0; i < rungs.size(); ++i)
        rungs[i] = 1.01 + 0.01 * static_cast<double>(i);
    Ladder l({}, rungs);
    const DrawList list = l.Draw();
    const auto bars = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(bars.size(), rungs.size());
    EXPECT_NEAR(BoundsOf(Corners(*bars.front())).Height(), 1.0f, 1e-4);
}

struct CutCase
{
    const char* Why;
    const char* Modifier;
    // A cut replaces each of the two top corners by two points, which turns the rectangle's 4 into
    // 6.
    std::size_t Corners;
    // In pixels, and the same along both axes, which is what makes the cut run at 45 degrees.
    float Cut;
};

class PumpLadderCut : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(PumpLadderCut, CutsBothTopCornersAtFortyFiveDegrees)
{
    const CutCase& row = GetParam();
    Ladder l(row.Modifier);
    const DrawList list = l.Draw();
    const auto bars = OfKind(list, DrawKind::Fill);
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars[0]->Rule, Platform::Ui::FillRule::NonZero);
    const auto points = Corners(*bars[0]);
    // Has to stop the test on a mismatch, because the points are indexed below.
    ASSERT_EQ(points.size(), row.Corners) << row.Why;
    const Bounds b = BoundsOf(points);
    // Clockwise from the left side below the cut: up the cut, across the top, down the other cut.
    EXPECT_NEAR(points[0].X, b.Left, 1e-4) << row.Why;
    EXPECT_NEAR(points[0].Y, b.Top + row.Cut, 1e-4) << row.Why;
    // Without a cut, points[0] already is the top left corner, so the next point clockwise is the
    // top right one. With a cut, it is the upper end of the left cut. At the limit of 16.6 on a
    // bar 33.2 wide, that is the middle of the top edge.
    EXPECT_NEAR(points[1].X, row.Cut > 0 ? b.Left + row.Cut : b.Right, 1e-4) << row.Why;
    EXPECT_NEAR(points[1].Y, b.Top, 1e-4) << row.Why;
    EXPECT_NEAR(points.back().X, b.Left, 1e-4) << row.Why;
    EXPECT_NEAR(points.back().Y, b.Bottom, 1e-4) << row.Why;
}

// The first bar of the tall box is 100 * 0.74 = 74 thick and 80 * (0.22 + 0.78 / 4) = 33.2 long.
INSTANTIATE_TEST_SUITE_P(Table, PumpLadderCut,
                         ::testing::Values(CutCase{"by the corner radius", "", 6, 4},
                                           CutCase{"held to half the smaller side", "big-cut", 6, 33.2f / 2},
                                           CutCase{"a plain rectangle without a radius", "no-cut", 4, 0}),
                         TestNames::From(&CutCase::Why));

// A bar per letter: D done, P pending, B burst, F pending faded past the burst.
struct ColourCase
{
    const char* Why;
    // Pumps done so far: bars with an index below it are drawn as done, and the bar at this index
    // is the next one.
    int Step;
    bool Open;
    // One flag per pump, where the first set flag is the burst. No value means that no board was
    // given, which differs from an empty board.
    std::optional<std::vector<bool>> Board;
    bool Terminal;
    const char* Bars;
    int Outlined; // the bar with the next outline, -1 for none
};

class PumpLadderColours : public ::testing::TestWithParam<ColourCase>
{
};

// Sets up the bet through the three setters, then checks every fill against its letter, the cross
// by its stroke count, and the outline by count, place and line style.
TEST_P(PumpLadderColours, ColourEachBarByTheBetAndItsDisclosure)
{
    const ColourCase& row = GetParam();
    Ladder l;
    l.element->SetStep(row.Step);
    l.element->SetOpen(row.Open);
    l.element->SetDisclosure(row.Board, row.Terminal);
    const DrawList list = l.Draw();
    const auto bars = OfKind(list, DrawKind::Fill);
    const std::string expected = row.Bars;
    ASSERT_EQ(bars.size(), expected.size()) << row.Why;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // F keeps the pending colour and only drops its alpha to 0.45. Letters other than D, B and
        // F, in practice P, fall through to plain pending.
        const Color want = expected[i] == 'D'   ? kDone
                           : expected[i] == 'B' ? kBurst
                           : expected[i] == 'F' ? kPending.WithAlpha(0.45f)
                                                : kPending;
        EXPECT_TRUE(Near(bars[i]->State.FillColor, want))
            << row.Why << " bar " << i << " is " << Describe(bars[i]->State.FillColor);
    }
    // A cross is made of two separate strokes. The burst bar itself is a fill in the same colour,
    // so counting strokes only keeps it out.
    const std::size_t crosses = expected.find('B') == std::string::npos ? 0 : 2;
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kBurst).size(), crosses)
        << row.Why << ": a cross only on a burst bar";
    const auto outlines = InColour(list, DrawKind::Stroke, kNext);
    // The geometry checks below need a bar to compare with, so a row without an outline ends here.
    if (row.Outlined < 0) {
        EXPECT_TRUE(outlines.empty()) << row.Why;
        return;
    }
    ASSERT_EQ(outlines.size(), 1U) << row.Why;
    // Inset by half the outline so it stays inside the bar it marks.
    const Bounds bar = BoundsOf(Corners(*bars[static_cast<std::size_t>(row.Outlined)]));
    // The stroke is centred on its path, so 1.5 px of the 3 px line falls on either side. For bar
    // 0, 33.2 by 74, the path is 30.2 by 71 and the line's outer edge meets the bar's edge.
    const Bounds line = BoundsOf(Corners(*outlines[0]));
    EXPECT_NEAR(line.Left, bar.Left + kOutline / 2, 1e-3) << row.Why;
    EXPECT_NEAR(line.Top, bar.Top + kOutline / 2, 1e-3) << row.Why;
    EXPECT_NEAR(line.Width(), bar.Width() - kOutline, 1e-3) << row.Why;
    EXPECT_NEAR(line.Height(), bar.Height() - kOutline, 1e-3) << row.Why;
    EXPECT_FLOAT_EQ(outlines[0]->State.LineWidth, kOutline);
    EXPECT_EQ(outlines[0]->State.Cap, Platform::Ui::LineCap::Butt);
    EXPECT_EQ(outlines[0]->State.Join, Platform::Ui::LineJoin::Miter);
}

// The set flag at index 2 means a burst on the third pump, which is bar 2 of the ladder.
const std::vector<bool> kThird{false, false, true, false};
const std::vector<bool> kNever{false, false, false, false};

// Fading starts only after the burst bar. With one pump done and a burst on the third, bar 0 is
// done, bar 1 stays pending at full strength, bar 2 is the burst and bar 3 is faded: DPBF. A flag
// at index 5 lies past all four bars, so none is faded. At step 4 there is no bar left to outline.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpLadderColours,
    ::testing::Values(
        ColourCase{"a new bet outlines the first bar", 0, true, std::nullopt, false, "PPPP", 0},
        ColourCase{"two pumps done", 2, true, std::nullopt, false, "DDPP", 2},
        ColourCase{"settled without disclosure", 2, false, std::nullopt, false, "DDPP", -1},
        ColourCase{"a board of an open bet stays hidden", 1, true, kThird, false, "DPPP", 1},
        ColourCase{"burst on the third pump", 2, false, kThird, true, "DDBF", -1},
        ColourCase{"disclosure hides the outline even while open", 2, true, kThird, true, "DDBF", -1},
        ColourCase{"cashed out before the burst", 1, false, kThird, true, "DPBF", -1},
        ColourCase{"drawn never to burst: nothing dimmed or crossed", 1, false, kNever, true, "DPPP", -1},
        ColourCase{"an empty board never bursts", 4, false, std::vector<bool>{}, true, "DDDD", -1},
        ColourCase{"a burst beyond the ladder marks no bar", 1, false,
                   std::vector<bool>{false, false, false, false, false, true}, true, "DPPP", -1},
        ColourCase{"every pump done at the top", 4, true, std::nullopt, false, "DDDD", -1}),
    TestNames::From(&ColourCase::Why));

// A fully transparent colour counts as missing. At step 2 the four bars split into two done and
// two pending, so losing either colour leaves two fills. The next outline still appears under
// no-pending, although the bar it marks has no fill.
TEST(PumpLadderColours, AMissingColourSkipsItsBarsOnly)
{
    struct Row
    {
        const char* Modifier;
        std::size_t Fills;
        std::size_t Outlines;
    };
    for (const Row& row : {Row{"no-done", 2, 1}, Row{"no-pending", 2, 1}, Row{"no-next", 4, 0}}) {
        Ladder l(row.Modifier);
        l.element->SetStep(2);
        l.element->SetOpen(true);
        const DrawList list = l.Draw();
        EXPECT_EQ(OfKind(list, DrawKind::Fill).size(), row.Fills) << row.Modifier;
        EXPECT_EQ(InColour(list, DrawKind::Stroke, kNext).size(), row.Outlines) << row.Modifier;
    }
}

// The second bar at the full length: 80 is longer than twice the cross's 0.45 x 74.
const std::vector<double> kLong{1.5, 5, 5, 5};

struct CrossCase
{
    const char* Why;
    const char* Modifier;
    std::vector<double> Rungs;
    // Expected stroke width of the cross: the baseline width, but at least one pixel, so 0.5 px is
    // raised to 1.
    float Width;
};

class PumpLadderCross : public ::testing::TestWithParam<CrossCase>
{
};

// The burst is put on bar 1 with one pump done, so the bar under test is bars[1] in every row.
TEST_P(PumpLadderCross, CrossesTheBurstBarAtItsAnchoredEnd)
{
    const CrossCase& row = GetParam();
    Ladder l(row.Modifier, row.Rungs);
    l.element->SetStep(1);
    l.element->SetDisclosure(std::vector<bool>{false, true, false, false}, true);
    const DrawList list = l.Draw();
    const auto bars = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(bars.size(), 4U);
    const Bounds bar = BoundsOf(Corners(*bars[1]));
    const auto strokes = InColour(list, DrawKind::Stroke, kBurst);
    ASSERT_EQ(strokes.size(), 2U) << row.Why;
    // Picks the axis: a bar's thickness is its width when the bars stand side by side and its
    // height when they are stacked.
    const bool wide = std::string_view(row.Modifier).starts_with("wide");
    const float thick = wide ? bar.Width() : bar.Height();
    // Half the side of the cross's square: 0.45 * 74 = 33.3, so the cross measures 66.6 both ways.
    const float m = 0.45f * thick;
    // The centre sits m inside the end the bar grows from, but never past the middle of the bar.
    // On the full 80 px bar that is min(33.3, 40) = 33.3, so the cross begins right at the
    // anchored edge. On a 17.6 px bar it is 8.8, and the cross reaches out over both ends.
    const Vec2 at = wide ? Vec2{(bar.Left + bar.Right) / 2, bar.Bottom - std::min(m, bar.Height() / 2)}
                         : Vec2{bar.Left + std::min(m, bar.Width() / 2), (bar.Top + bar.Bottom) / 2};
    // The two diagonals of one square have the same bounding box, so both strokes are held to the
    // same numbers.
    for (const auto* stroke : strokes) {
        const Bounds line = BoundsOf(Corners(*stroke));
        EXPECT_NEAR((line.Left + line.Right) / 2, at.X, 1e-3) << row.Why;
        EXPECT_NEAR((line.Top + line.Bottom) / 2, at.Y, 1e-3) << row.Why;
        EXPECT_NEAR(line.Width(), 2 * m, 1e-3) << row.Why;
        EXPECT_NEAR(line.Height(), 2 * m, 1e-3) << row.Why;
        EXPECT_FLOAT_EQ(stroke->State.LineWidth, row.Width) << row.Why;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PumpLadderCross,
    ::testing::Values(CrossCase{"stacked, at the left end", "", kLong, kBaseline},
                      CrossCase{"side by side, at the bottom", "wide", kLong, kBaseline},
                      // 0.45 x 74 = 33.3 is over half the 17.6 of a minimum bar: the cross sits mid-bar.
                      CrossCase{"a short stacked bar centres it", "", {1, 1, 1, 1}, kBaseline},
                      CrossCase{"a thin baseline still draws a one pixel cross", "thin-baseline", kFour, 1}),
    TestNames::From(&CrossCase::Why));

struct BaselineCase
{
    const char* Why;
    const char* Modifier;
    // When false, From and To are not read and can stay empty.
    bool Drawn;
    Vec2 From;
    Vec2 To;
};

class PumpLadderBaseline : public ::testing::TestWithParam<BaselineCase>
{
};

TEST_P(PumpLadderBaseline, RunsAlongTheEdgeTheBarsGrowFrom)
{
    const BaselineCase& row = GetParam();
    Ladder l(row.Modifier);
    const DrawList list = l.Draw();
    // The baseline shares the pending colour with the bars. The bars are fills, so asking for
    // strokes singles it out.
    const auto lines = InColour(list, DrawKind::Stroke, kPending);
    if (!row.Drawn) {
        EXPECT_TRUE(lines.empty()) << row.Why;
        return;
    }
    ASSERT_EQ(lines.size(), 1U) << row.Why;
    const auto points = Corners(*lines[0]);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_NEAR(points[0].X, row.From.X, 1e-3) << row.Why;
    EXPECT_NEAR(points[0].Y, row.From.Y, 1e-3) << row.Why;
    EXPECT_NEAR(points[1].X, row.To.X, 1e-3) << row.Why;
    EXPECT_NEAR(points[1].Y, row.To.Y, 1e-3) << row.Why;
    EXPECT_FLOAT_EQ(lines[0]->State.LineWidth, kBaseline);
}

// The end points lie on the content box edge itself, without an inset for the line width: stacked
// from y = 2 to 2 + 400 = 402, side by side at y = 2 + 80 = 82.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpLadderBaseline,
    ::testing::Values(BaselineCase{"stacked, up the left edge", "", true, {0, 2}, {0, 402}},
                      BaselineCase{"side by side, along the bottom", "wide", true, {0, 82}, {400, 82}},
                      BaselineCase{"none without a top border width", "no-baseline", false, {}, {}}),
    TestNames::From(&BaselineCase::Why));

struct DisclosureCase
{
    const char* Why;
    std::optional<std::vector<bool>> Board;
    bool Terminal;
    bool Disclosed;
    // Counts pumps from 1, so the flag at index 2 reads as 3. Zero stands both for no disclosure
    // and for a board that never bursts; HasDisclosure tells the two apart.
    int BurstAt;
};

class PumpLadderDisclosure : public ::testing::TestWithParam<DisclosureCase>
{
};

TEST_P(PumpLadderDisclosure, MarksTheFirstSetFlagOfATerminalBet)
{
    const DisclosureCase& row = GetParam();
    // Not attached to a panel: the setters and getters work without style or layout.
    PumpLadderElement ladder;
    ladder.SetDisclosure(std::vector<bool>{true}, true); // an earlier disclosure is always cleared
    // Drops the flag raised by the first disclosure, so the check below sees the second call
    // alone. That call changes something in every row, since none of them expects a burst at 1.
    ladder.ClearRepaintDirty();
    ladder.SetDisclosure(row.Board, row.Terminal);
    EXPECT_TRUE(ladder.IsRepaintDirty()) << row.Why;
    EXPECT_EQ(ladder.HasDisclosure(), row.Disclosed) << row.Why;
    EXPECT_EQ(ladder.DisclosedBurstAt(), row.BurstAt) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PumpLadderDisclosure,
    ::testing::Values(
        DisclosureCase{"no board", std::nullopt, true, false, 0},
        DisclosureCase{"an open bet", std::vector<bool>{false, true}, false, false, 0},
        DisclosureCase{"burst on the third", std::vector<bool>{false, false, true}, true, true, 3},
        DisclosureCase{"the first set flag wins", std::vector<bool>{false, true, true}, true, true, 2},
        DisclosureCase{"never bursts", std::vector<bool>{false, false, false}, true, true, 0},
        DisclosureCase{"an empty board", std::vector<bool>{}, true, true, 0}),
    TestNames::From(&DisclosureCase::Why));

// Gives each piece of state a value other than its default first, so that a field left out of
// Clear would show up.
TEST(PumpLadderState, ClearDropsEverythingTheBetSet)
{
    PumpLadderElement ladder;
    ladder.SetLadder(kFour);
    ladder.SetStep(3);
    ladder.SetOpen(true);
    ladder.SetDisclosure(std::vector<bool>{false, true}, true);
    EXPECT_EQ(ladder.SlotCount(), 4);
    ladder.ClearRepaintDirty();
    ladder.Clear();
    EXPECT_TRUE(ladder.IsRepaintDirty());
    EXPECT_EQ(ladder.SlotCount(), 0);
    EXPECT_EQ(ladder.Step(), 0);
    EXPECT_FALSE(ladder.Open());
    EXPECT_FALSE(ladder.HasDisclosure());
    EXPECT_EQ(ladder.DisclosedBurstAt(), 0);
    // A disclosure after the clear starts again from nothing.
    ladder.SetDisclosure(std::vector<bool>{false, false}, true);
    // The earlier board had its burst at 2. A board without a set flag must not bring that number
    // back.
    EXPECT_EQ(ladder.DisclosedBurstAt(), 0);
}

TEST(PumpLadderState, SetLadderReplacesTheRungsInOrder)
{
    Ladder l;
    EXPECT_EQ(l.element->SlotCount(), 4);
    l.element->ClearRepaintDirty();
    l.element->SetLadder(std::vector<double>{1.2, 1.44});
    EXPECT_TRUE(l.element->IsRepaintDirty());
    EXPECT_EQ(l.element->SlotCount(), 2);
    // An empty ladder is valid input: the slot count falls to 0 and the element then draws
    // nothing, not even its baseline.
    l.element->SetLadder({});
    EXPECT_EQ(l.element->SlotCount(), 0);
    EXPECT_TRUE(l.Draw().IsEmpty());
}

struct RepaintCase
{
    const char* Why;
    std::function<void(PumpLadderElement&)> Act;
    bool Repaints;
    // Step expected after the action; the rows that only touch the open flag keep the starting 2.
    int Step;
};

class PumpLadderRepaint : public ::testing::TestWithParam<RepaintCase>
{
};

TEST_P(PumpLadderRepaint, AsksOnlyWhenStepOrOpenChanged)
{
    const RepaintCase& row = GetParam();
    PumpLadderElement ladder;
    // Starts from step 2 and open, away from the defaults, so a row can repeat a value as well as
    // change it. The dirty flag is cleared last, because this setup raises it too.
    ladder.SetStep(2);
    ladder.SetOpen(true);
    ladder.ClearRepaintDirty();
    row.Act(ladder);
    EXPECT_EQ(ladder.IsRepaintDirty(), row.Repaints) << row.Why;
    EXPECT_EQ(ladder.Step(), row.Step) << row.Why;
}

// A negative step is stored as 0. Coming from 2 that is a real change, hence the repaint.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpLadderRepaint,
    ::testing::Values(
        RepaintCase{"the same step", [](PumpLadderElement& l) { l.SetStep(2); }, false, 2},
        RepaintCase{"a new step", [](PumpLadderElement& l) { l.SetStep(3); }, true, 3},
        RepaintCase{"a negative step reads as none", [](PumpLadderElement& l) { l.SetStep(-4); }, true, 0},
        RepaintCase{"the same open flag", [](PumpLadderElement& l) { l.SetOpen(true); }, false, 2},
        RepaintCase{"closed", [](PumpLadderElement& l) { l.SetOpen(false); }, true, 2}),
    TestNames::From(&RepaintCase::Why));

// The ladder has no animation of its own: once settled, even an open bet leaves nothing active in
// the scheduler and no later work due.
TEST(PumpLadderState, HoldsNoTimerAndRepaintsOnANewBox)
{
    Ladder l;
    l.element->SetStep(2);
    l.element->SetOpen(true);
    l.art.Settle();
    EXPECT_FALSE(l.art.panel.Scheduler().HasActive());
    EXPECT_FALSE(l.art.panel.NextWorkDueMs().has_value());
    l.element->ClearRepaintDirty();
    // Swaps the 80 x 405 box for 400 x 85. The flag was cleared just before and no setter is
    // called afterwards, so the repaint can only come from the new style and layout.
    l.element->AddClass("wide");
    l.art.Settle();
    EXPECT_TRUE(l.element->IsRepaintDirty());
    // The ladder is display only, so picking passes over it.
    EXPECT_EQ(l.element->Picking(), Platform::Ui::PickingMode::Ignore);
}

} // namespace
} // namespace Casino::Games::Pump
