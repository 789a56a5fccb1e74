// The number dial through the recording painter (its worked geometry, the layers a zero alpha
// switches off, no size or no unit drawing nothing) and its motions on the manual clock.
#include "Games/NumberGuess/NumberDialElement.h"

#include "Platform/Async/ManualClock.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace Casino::Games::NumberGuess {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;

// The dial's content box is 200 x 200 at (0, 3): top border 3, bottom border 2. Each channel has
// its own colour so a command tells which layer drew it.
constexpr std::string_view kSheet = R"(
.dial { width: 200px; height: 205px; color: #102030; background-tint-color: #20c060;
  border-left-color: #303030; border-right-color: #e0c040; border-bottom-width: 2px;
  border-top-width: 3px; border-left-width: 0; border-right-width: 0; border-top-left-radius: 10px; }
.ng-screen__dial-hand { color: #f0f0f0; background-tint-color: #4080f0; border-bottom-width: 2px;
  border-top-left-radius: 10px; }
.no-ring { border-left-color: rgba(48, 48, 48, 0); }
.no-picks { background-tint-color: rgba(32, 192, 96, 0); }
.no-ticks { color: rgba(16, 32, 48, 0); }
.no-mark { border-right-color: rgba(224, 192, 64, 0); }
.no-unit, .no-unit .ng-screen__dial-hand { border-top-left-radius: 0; }
.no-weight, .no-weight .ng-screen__dial-hand { border-bottom-width: 0; }
.flat { height: 5px; }
.empty { width: 0; }
.no-head .ng-screen__dial-hand { color: rgba(240, 240, 240, 0); }
.no-tail .ng-screen__dial-hand { background-tint-color: rgba(64, 128, 240, 0); }
)";

// Turns 0..255 channels into the 0..1 range of Color, at full opacity.
Color Hex(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1};
}

// These six repeat the colours in kSheet and must change with it. On the dial the text colour is
// the ticks, the background tint the picks, the left border the ring and the right border the
// mark. On the hand the text colour is the head and the tint the tail.
const Color kTicks = Hex(0x10, 0x20, 0x30);
const Color kPicks = Hex(0x20, 0xc0, 0x60);
const Color kRing = Hex(0x30, 0x30, 0x30);
const Color kMark = Hex(0xe0, 0xc0, 0x40);
const Color kHead = Hex(0xf0, 0xf0, 0xf0);
const Color kTail = Hex(0x40, 0x80, 0xf0);

// The dial's measures worked from the box: R = 200 / 2 − 1.16 × 10, B = 0.22 R, ring r = R − B / 2.
constexpr float kCx = 100, kCy = 103;
// 88.4 for the 200 px box. The 10 is the top-left corner radius, which serves as the dial's unit
// of length.
constexpr float kR = 100 - 11.6f;
// The width of the band, 0.22 × 88.4 = 19.448.
constexpr float kB = 0.22f * kR;
// A stroke is centred on its path, so a radius of 88.4 − 9.724 = 78.676 puts the band's outer edge
// exactly on R.
constexpr float kRingR = kR - kB / 2;

bool Near(const Color& a, const Color& b)
{
    // A little more than 1 / 255, so a colour that is one 8-bit step off still matches.
    constexpr float kTolerance = 0.004f;
    return std::abs(a.R - b.R) <= kTolerance && std::abs(a.G - b.G) <= kTolerance &&
           std::abs(a.B - b.B) <= kTolerance && std::abs(a.A - b.A) <= kTolerance;
}

// Ignores the first colour's alpha, so a fading stroke is still recognised as its layer. The
// second colour has to be opaque to match at all.
bool SameInk(const Color& a, const Color& b)
{
    Color opaque = a;
    opaque.A = 1;
    return Near(opaque, b);
}

// Gives the commands of one kind and colour in drawing order. The pointers lead into the list, so
// a caller that reads them keeps the list in a variable; calls on a temporary look just at whether
// anything was found.
std::vector<const DrawCommand*> InColour(const DrawList& list, DrawKind kind, const Color& colour)
{
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& c : list.Commands) {
        if (c.Kind != kind) continue;
        if (SameInk(kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor, colour))
            found.push_back(&c);
    }
    return found;
}

// The first arc of the path, or null if it has none.
const Platform::Ui::PathSegment* ArcOf(const DrawCommand& command)
{
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::Arc) return &s;
    return nullptr;
}

class NumberDial : public ::testing::Test
{
protected:
    NumberDial()
    {
        // The clock is installed before any dial exists, so the dial's motions run on the time
        // that Run advances.
        Platform::Clock::SetCurrent(&clock);
        panel.SetSize({400, 400});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "number-dial.css"));
    }
    ~NumberDial() override
    {
        dial.reset();
        // Clears the global pointer before the clock it points to is destroyed along with the
        // other members.
        Platform::Clock::SetCurrent(nullptr);
    }

    std::shared_ptr<NumberDialElement> Make(const std::string& extra = "")
    {
        dial = std::make_shared<NumberDialElement>();
        dial->AddClass("dial");
        if (!extra.empty()) dial->AddClass(extra);
        panel.Root().Add(dial);
        // Styles and layout have to be worked out before a test records the dial, or there would
        // be no size or colours to draw with.
        Frame();
        return dial;
    }

    void Frame()
    {
        // Updates at an unchanged time, so styles and layout catch up without moving any motion
        // on.
        for (int i = 0; i < 3; ++i)
            panel.Update(clock.ElapsedMs());
    }

    // Time in 16 ms frames, as the host would run them.
    void Run(int64_t ms)
    {
        // Goes in whole frames and rounds up: Run(976) is exactly 61 frames, while Run(200) takes
        // 13 and advances 208 ms.
        for (int64_t t = 0; t < ms; t += NumberDialElement::TickMs) {
            clock.Advance(NumberDialElement::TickMs);
            panel.Update(clock.ElapsedMs());
        }
    }

    // Replaces the whole coverage instead of adding to it. The numbers have to be 0..99, as the
    // array access is not checked.
    void Cover(std::initializer_list<int32_t> numbers)
    {
        std::array<bool, DialMaths::Slots> picks{};
        for (const int32_t n : numbers)
            picks[static_cast<std::size_t>(n)] = true;
        dial->SetCoverage(picks);
    }

    DrawList Dial() { return Platform::Testing::Record(*dial); }
    DrawList Hand() { return Platform::Testing::Record(dial->Hand()); }

    // Declared first and so destroyed last, after the panel and the dial that run on it.
    Platform::ManualClock clock;
    Platform::Ui::Panel panel;
    std::shared_ptr<NumberDialElement> dial;
};

TEST_F(NumberDial, AnIdleDialDrawsItsRingAndTenDecadeTicks)
{
    Make();
    const DrawList list = Dial();
    const auto ring = InColour(list, DrawKind::Stroke, kRing);
    ASSERT_EQ(ring.size(), 1U);
    const auto* arc = ArcOf(*ring[0]);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->P0.X, kCx, 1e-3f);
    EXPECT_NEAR(arc->P0.Y, kCy, 1e-3f);
    EXPECT_NEAR(arc->Radius, kRingR, 1e-3f);
    EXPECT_NEAR(arc->EndDeg - arc->StartDeg, 360.0f, 1e-3f);
    EXPECT_NEAR(ring[0]->State.LineWidth, kB, 1e-3f);

    const auto ticks = InColour(list, DrawKind::Stroke, kTicks);
    ASSERT_EQ(ticks.size(), 10U);
    // Slot 0's tick points straight up: from 1.02 R to R + 0.56 × 10.
    ASSERT_GE(ticks[0]->Path.size(), 2U);
    // Y grows downwards, so a tick that points up has the centre's X and Y values below kCy.
    EXPECT_NEAR(ticks[0]->Path[0].P0.X, kCx, 1e-3f);
    EXPECT_NEAR(ticks[0]->Path[0].P0.Y, kCy - 1.02f * kR, 1e-3f);
    EXPECT_NEAR(ticks[0]->Path[1].P0.Y, kCy - (kR + 5.6f), 1e-3f);
    // The line weight is the bottom border's 2 px.
    EXPECT_FLOAT_EQ(ticks[0]->State.LineWidth, 2.0f);
    // Slot 25's tick points to three o'clock.
    EXPECT_NEAR(ticks[2]->Path[0].P0.X, kCx + 1.02f * kR * std::cos(-18.0f * std::numbers::pi_v<float> / 180),
                1e-3f);
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, kPicks).empty()) << "no picks, no arcs";
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, kMark).empty()) << "nothing landed";
    EXPECT_TRUE(Hand().IsEmpty()) << "an idle hand is not shown";
}

struct RunsCase
{
    const char* Why;
    std::vector<int32_t> Covered;
    // Each arc's start and end in degrees, worked as slot × 3.6 − 90.
    std::vector<std::pair<float, float>> Arcs;
};

// Joins the dial fixture with a parameter, so the cases can use Make, Dial and the colour helpers.
class NumberDialCoverage : public NumberDial, public ::testing::WithParamInterface<RunsCase>
{
};

TEST_P(NumberDialCoverage, DrawsEachRunOfPicksAsOneArcOnTheBand)
{
    const RunsCase& row = GetParam();
    Make();
    std::array<bool, DialMaths::Slots> picks{};
    for (const int32_t n : row.Covered)
        picks[static_cast<std::size_t>(n)] = true;
    dial->SetCoverage(picks);
    // Compares a count of slots with the length of the row's list, so a row must not repeat a
    // number.
    EXPECT_EQ(dial->Coverage(), static_cast<int32_t>(row.Covered.size()));
    const DrawList list = Dial();
    const auto arcs = InColour(list, DrawKind::Stroke, kPicks);
    // Stops here on a wrong count, since the loop reads row.Arcs with the same index.
    ASSERT_EQ(arcs.size(), row.Arcs.size());
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const auto* arc = ArcOf(*arcs[i]);
        ASSERT_NE(arc, nullptr);
        EXPECT_NEAR(arc->StartDeg, row.Arcs[i].first, 1e-3f);
        EXPECT_NEAR(arc->EndDeg, row.Arcs[i].second, 1e-3f);
        EXPECT_NEAR(arc->Radius, kRingR, 1e-3f);
        EXPECT_NEAR(arcs[i]->State.LineWidth, kB, 1e-3f);
    }
}

// The run 98..99 ends where slot 100 would start: 98 × 3.6 − 90 = 262.8 and 100 × 3.6 − 90 = 270.
// Numbers 5 to 9 run from 5 × 3.6 − 90 = −72 to 10 × 3.6 − 90 = −54.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberDialCoverage,
    ::testing::Values(RunsCase{"across zero is two arcs", {98, 99, 0, 1}, {{-90, -82.8f}, {262.8f, 270}}},
                      RunsCase{"five to nine is one arc of 18 degrees", {5, 6, 7, 8, 9}, {{-72, -54}}}),
    TestNames::From(&RunsCase::Why));

struct LayerCase
{
    const char* Why;
    const char* Class;
    // The layer expected to vanish. The cases that draw nothing at all leave it empty, and their
    // test does not read it.
    Color Off;
};

class NumberDialLayers : public NumberDial, public ::testing::WithParamInterface<LayerCase>
{
};

TEST_P(NumberDialLayers, AZeroAlphaSwitchesOnlyItsLayerOff)
{
    const LayerCase& row = GetParam();
    Make(row.Class);
    Cover({3, 17, 64});
    // With picks covered and a number landed, all four layers have something to draw, so an empty
    // one can be put down to its colour.
    dial->SnapTo(17);
    const DrawList list = Dial();
    for (const Color& layer : {kRing, kPicks, kTicks, kMark}) {
        const bool off = SameInk(layer, row.Off);
        // Checks both ways: the switched-off layer is gone and the other three are still drawn.
        EXPECT_EQ(InColour(list, DrawKind::Stroke, layer).empty(), off)
            << "layer " << layer.R << "," << layer.G << "," << layer.B;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberDialLayers,
                         ::testing::Values(LayerCase{"ring", "no-ring", kRing},
                                           LayerCase{"picks", "no-picks", kPicks},
                                           LayerCase{"ticks", "no-ticks", kTicks},
                                           LayerCase{"mark", "no-mark", kMark}),
                         TestNames::From(&LayerCase::Why));

class NumberDialNothing : public NumberDial, public ::testing::WithParamInterface<LayerCase>
{
};

TEST_P(NumberDialNothing, DrawsNeitherDialNorHand)
{
    Make(GetParam().Class);
    // Coverage and a landed number give the dial and the hand something to show, so an empty list
    // comes from the row's class and not from an idle dial.
    Cover({3, 17, 64});
    dial->SnapTo(17);
    EXPECT_TRUE(Dial().IsEmpty());
    EXPECT_TRUE(Hand().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberDialNothing,
                         ::testing::Values(LayerCase{"no corner unit", "no-unit", {}},
                                           LayerCase{"no line weight", "no-weight", {}},
                                           LayerCase{"no size", "empty", {}},
                                           // 5 px tall: R = 2.5 − 11.6 is under the unit.
                                           LayerCase{"too small for its ticks", "flat", {}}),
                         TestNames::From(&LayerCase::Why));

TEST_F(NumberDial, ASnappedDialMarksItsSlotAndShowsTheNeedle)
{
    Make();
    dial->SnapTo(17);
    EXPECT_EQ(dial->Landed(), 17);
    const DrawList list = Dial();
    const auto marks = InColour(list, DrawKind::Stroke, kMark);
    ASSERT_EQ(marks.size(), 1U);
    const auto* arc = ArcOf(*marks[0]);
    ASSERT_NE(arc, nullptr);
    // The mark covers the whole landed slot, here from −28.8 to −25.2 degrees.
    EXPECT_NEAR(arc->StartDeg, 17 * 3.6f - 90, 1e-3f);
    EXPECT_NEAR(arc->EndDeg, 18 * 3.6f - 90, 1e-3f);
    // Half as wide again as the band, 1.5 × 19.448 = 29.172, so the mark stands out from the ring
    // and the picks.
    EXPECT_NEAR(marks[0]->State.LineWidth, 1.5f * kB, 1e-3f);
    // The hand's rotation is read from its resolved style, which needs an update after SnapTo.
    Frame();
    // The needle points at the start of the slot, 61.2 degrees clockwise from twelve, not at its
    // middle. The turn is on the element, so the recorded path below still points straight up.
    EXPECT_NEAR(dial->Hand().Resolved().Rotate(), 17 * 3.6f, 1e-3f);

    // The hand's own box: 200 x 200 over the dial, less its 2 px bottom border.
    const float handR = 99 - 11.6f;
    const DrawList hand = Hand();
    const auto needle = InColour(hand, DrawKind::Stroke, kHead);
    ASSERT_EQ(needle.size(), 1U);
    ASSERT_EQ(needle[0]->Path.size(), 2U);
    // The needle runs from 99 − 36.708 = 62.292 up to 99 − 97.888 = 1.112, so its tip reaches past
    // the radius.
    EXPECT_NEAR(needle[0]->Path[0].P0.Y, 99 - 0.42f * handR, 1e-2f);
    EXPECT_NEAR(needle[0]->Path[1].P0.Y, 99 - 1.12f * handR, 1e-2f);
    EXPECT_FLOAT_EQ(needle[0]->State.LineWidth, 3.0f) << "1.5 × the bottom border";
    const auto dot = InColour(hand, DrawKind::Fill, kHead);
    ASSERT_EQ(dot.size(), 1U);
    EXPECT_NEAR(ArcOf(*dot[0])->Radius, 5.5f, 1e-3f) << "0.55 × the corner radius";
    EXPECT_TRUE(InColour(hand, DrawKind::Stroke, kTail).empty());
}

TEST_F(NumberDial, ASweepingHandIsACometAndAResetHidesIt)
{
    Make();
    dial->BeginSweep(100);
    const DrawList hand = Hand();
    const auto tail = InColour(hand, DrawKind::Stroke, kTail);
    const auto head = InColour(hand, DrawKind::Stroke, kHead);
    ASSERT_EQ(tail.size(), 1U);
    ASSERT_EQ(head.size(), 1U);
    // The tail trails 46 degrees behind twelve o'clock. The head spans 12 degrees centred on it,
    // so it overlaps the end of the tail.
    EXPECT_NEAR(ArcOf(*tail[0])->StartDeg, -136.0f, 1e-3f);
    EXPECT_NEAR(ArcOf(*tail[0])->EndDeg, -90.0f, 1e-3f);
    EXPECT_NEAR(ArcOf(*head[0])->StartDeg, -96.0f, 1e-3f);
    EXPECT_NEAR(ArcOf(*head[0])->EndDeg, -84.0f, 1e-3f);
    dial->Reset();
    // No frame is run in between, so the reset hides the hand at once.
    EXPECT_TRUE(Hand().IsEmpty());
    EXPECT_FALSE(dial->Ticking());
}

TEST_F(NumberDial, AHandWithoutItsHeadColourDrawsNothingAndOneWithoutItsTailOnlyTheHead)
{
    // The two colours are not equal: without the head the tail is dropped too, while without the
    // tail the head stays.
    Make("no-head");
    dial->BeginSweep(100);
    Frame();
    EXPECT_TRUE(Hand().IsEmpty());
    dial->RemoveClass("no-head");
    dial->AddClass("no-tail");
    // The same hand is still sweeping. The swapped classes take effect with this update.
    Frame();
    const DrawList hand = Hand();
    EXPECT_EQ(InColour(hand, DrawKind::Stroke, kHead).size(), 1U);
    EXPECT_TRUE(InColour(hand, DrawKind::Stroke, kTail).empty());
}

TEST_F(NumberDial, ALandingEndsOnItsNumberAndCallsBackOnceWhenItsTimeIsUp)
{
    Make();
    dial->BeginSweep(400);
    // Twice the spin-up time, so the hand is at full speed when the landing begins.
    Run(800);
    EXPECT_TRUE(dial->Ticking());
    EXPECT_EQ(dial->Landed(), -1);
    int landed = 0;
    dial->LandOn(17, 1000, [&] { ++landed; });
    // 61 frames, one short of the end. Landed stays −1 while the hand is still turning.
    Run(976);
    EXPECT_EQ(landed, 0) << "976 ms of a 1000 ms landing";
    EXPECT_EQ(dial->Landed(), -1);
    // Three more frames bring the landing to 1,024 ms, past its 1,000.
    Run(48);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(dial->Landed(), 17);
    EXPECT_EQ(DialMaths::LandedOf(dial->Angle()), 17);
    EXPECT_TRUE(dial->Hand().Landed());
    EXPECT_FALSE(dial->Hand().Sweeping());
    EXPECT_FALSE(dial->Ticking()) << "an idle dial has no timer";
    // The callback must not come again on later frames.
    Run(200);
    EXPECT_EQ(landed, 1);
}

TEST_F(NumberDial, ASecondLandingStartsAtRestAndTurnsLessThanAWholeTurn)
{
    Make();
    // A 1 ms spin-up puts the hand at full speed practically from the first frame.
    dial->BeginSweep(1);
    Run(496);
    dial->LandOn(50, 1000, nullptr);
    // Breaks into the first landing with most of its turn still to come. That landing has no
    // callback, which LandOn accepts.
    Run(96);
    const float from = dial->Angle();
    int landed = 0;
    // The second landing replaces the first and plans with no speed, so it adds no extra turns. At
    // full speed a near target could have got one.
    dial->LandOn(20, 1000, [&] { ++landed; });
    // 63 frames, the first whole number of frames past 1,000 ms.
    Run(1008);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(dial->Landed(), 20);
    EXPECT_LT(dial->Angle() - from, 360.0f);
    EXPECT_GE(dial->Angle() - from, 0.0f);
}

TEST_F(NumberDial, AHandAtRestOnItsTargetLandsInPlace)
{
    Make();
    dial->SnapTo(30);
    int landed = 0;
    dial->LandOn(30, 320, [&] { ++landed; });
    // 19 of the landing's 20 frames. Even with no turn to make, the callback waits for the full
    // duration.
    Run(304);
    EXPECT_EQ(landed, 0);
    Run(32);
    EXPECT_EQ(landed, 1);
    // 30 × 3.6 = 108 degrees, where SnapTo left it.
    EXPECT_NEAR(dial->Angle(), 30 * 3.6f, 1e-3f) << "no turn at all";
}

class NumberDialOffDial : public NumberDial, public ::testing::WithParamInterface<int32_t>
{
};

TEST_P(NumberDialOffDial, ANumberOffTheDialCallsBackAtOnceAndMarksNothing)
{
    Make();
    // Gives the dial an earlier mark, so the checks show that the refused number clears it.
    dial->SnapTo(12);
    int landed = 0;
    dial->LandOn(GetParam(), 1000, [&] { ++landed; });
    // Called from inside LandOn, before any frame is run, so a caller waiting on the landing is
    // not left hanging.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(dial->Landed(), -1);
    EXPECT_TRUE(InColour(Dial(), DrawKind::Stroke, kMark).empty());
}

// The nearest numbers outside 0..99 on either side.
INSTANTIATE_TEST_SUITE_P(Cases, NumberDialOffDial, ::testing::Values(100, -1));

TEST_F(NumberDial, APulseGrowsTheRingWhileItFadesAndThenStops)
{
    Make();
    dial->Pulse(0);
    EXPECT_FALSE(dial->Ticking()) << "a pulse of 0 ms does nothing";
    dial->Pulse(1000);
    // 31 frames, or 0.496 of the pulse.
    Run(496);
    const float p = dial->PulseProgress();
    EXPECT_NEAR(p, 0.5f, 0.02f);
    const DrawList list = Dial();
    const auto rings = InColour(list, DrawKind::Stroke, kMark);
    // Nothing has landed, so the one stroke in the mark's colour is the pulse. It is found in
    // spite of its fading alpha because SameInk ignores alpha.
    ASSERT_EQ(rings.size(), 1U);
    // The ring starts at R and grows by up to 42 %: at p = 0.496 the radius is about 106.8 and the
    // alpha 0.504.
    EXPECT_NEAR(ArcOf(*rings[0])->Radius, kR * (1 + 0.42f * p), 1e-3f);
    EXPECT_NEAR(rings[0]->State.StrokeColor.A, 1 - p, 1e-3f);
    EXPECT_FLOAT_EQ(rings[0]->State.LineWidth, 6.0f) << "2 × the top border";
    // 1,024 ms in all, past the pulse's end, after which the ring is gone and the timer has
    // stopped.
    Run(528);
    EXPECT_TRUE(InColour(Dial(), DrawKind::Stroke, kMark).empty());
    EXPECT_FALSE(dial->Ticking());
}

TEST_F(NumberDial, AStoppedOrDetachedLandingNeverCallsBack)
{
    Make();
    int landed = 0;
    dial->BeginSweep(100);
    dial->LandOn(40, 500, [&] { ++landed; });
    Run(160);
    // Stopping drops the pending callback: the 800 ms that follow go well past the landing's 500.
    dial->Stop();
    Run(800);
    EXPECT_EQ(landed, 0);
    EXPECT_FALSE(dial->Ticking());

    // The same dial starts again after a stop, with the callback on the same counter.
    dial->BeginSweep(100);
    dial->LandOn(40, 500, [&] { ++landed; });
    // The fixture still holds the dial, so it outlives its removal and can be asked whether it is
    // ticking.
    panel.Root().Remove(*dial);
    Run(800);
    EXPECT_EQ(landed, 0);
    EXPECT_FALSE(dial->Ticking());
}

} // namespace
} // namespace Casino::Games::NumberGuess
