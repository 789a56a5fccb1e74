// The plot's three elements through the recording painter: the climb's scale and column, what
// each phase draws, the channels a transparent colour or a zero length switches off, the
// rocket's flames and pose, and the shaft's ribs, rails and pad.
#include "Games/Limbo/LimboClimbElement.h"
#include "Games/Limbo/LimboRocketElement.h"
#include "Games/Limbo/LimboShaftElement.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Limbo {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// Each channel its own hue, so a command tells which layer drew it whatever alpha it took.
constexpr std::string_view kSheet = R"(
.climb { width: 200px; height: 102px; color: #102030; background-tint-color: #e0c060;
  border-right-color: #604010; border-top-color: #a08020; border-left-color: #c02020;
  border-top-width: 0; border-left-width: 0; border-right-width: 0; border-bottom-width: 2px;
  border-top-right-radius: 3px; border-top-left-radius: 6px; border-bottom-left-radius: 4px;
  border-bottom-right-radius: 0; }
.no-beam { background-tint-color: rgba(224, 192, 96, 0); }
.no-stroke { border-bottom-width: 0; }
.no-head { border-top-left-radius: 0; }
.rocket { width: 100px; height: 100px; color: #3060a0; border-right-color: #80a0c0;
  border-top-color: #e08040; border-left-color: #40c0a0; border-width: 0;
  border-top-left-radius: 10px; border-bottom-left-radius: 5px; }
.big-glow { border-bottom-left-radius: 8px; }
.no-length { border-top-left-radius: 0; }
.no-body { color: rgba(48, 96, 160, 0); }
.no-nose { border-right-color: rgba(128, 160, 192, 0); }
.shaft { width: 100px; height: 200px; color: #3060a0; border-left-color: #40c0a0; border-width: 0;
  border-top-right-radius: 2px; border-top-left-radius: 10px; border-bottom-left-radius: 6px; }
.no-weight { border-top-right-radius: 0; }
.no-pad { border-left-color: rgba(64, 192, 160, 0); }
.empty { width: 0; }
)";

// These repeat the hex values of kSheet, and layers are found by them alone. A colour changed
// there must be changed here, and two layers of one element must not come to share a hue.
constexpr Color kInk = Color::Rgba8(0x10, 0x20, 0x30);
constexpr Color kBeam = Color::Rgba8(0xe0, 0xc0, 0x60);
constexpr Color kPast = Color::Rgba8(0x60, 0x40, 0x10);
constexpr Color kAura = Color::Rgba8(0xa0, 0x80, 0x20);
constexpr Color kRampStart = Color::Rgba8(0xc0, 0x20, 0x20);
constexpr Color kBody = Color::Rgba8(0x30, 0x60, 0xa0);
constexpr Color kNose = Color::Rgba8(0x80, 0xa0, 0xc0);
constexpr Color kFlame = Color::Rgba8(0xe0, 0x80, 0x40);
constexpr Color kGlow = Color::Rgba8(0x40, 0xc0, 0xa0);
// The shaft reuses two of the rocket's hues. That causes no mix-up, because each element is
// recorded into its own list.
constexpr Color kRails = kBody;
constexpr Color kPad = kGlow;

// Just over one step of an 8-bit channel (1/255 = 0.0039), so rounding passes. It serves for alpha
// as well.
constexpr float kTolerance = 0.004f;

// Leaves alpha out on purpose: a layer drawn in several fading bands still counts as one hue.
bool SameHue(const Color& a, const Color& b)
{
    return std::abs(a.R - b.R) <= kTolerance && std::abs(a.G - b.G) <= kTolerance &&
           std::abs(a.B - b.B) <= kTolerance;
}

// The state holds both colours whatever the command is, so the kind decides which one was used.
// The reference points into the command and lasts only as long as it does.
const Color& ColourOf(const DrawCommand& c)
{
    return c.Kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor;
}

// Keeps drawing order, which the tests rely on when they index the result. The pointers lead into
// the list, so the list must be a named variable that outlives them.
std::vector<const DrawCommand*> InHue(const DrawList& list, DrawKind kind, const Color& hue)
{
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& c : list.Commands)
        if (c.Kind == kind && SameHue(ColourOf(c), hue)) found.push_back(&c);
    return found;
}

// Takes its own copy of the vector and thins it out, so the caller's selection stays whole. Order
// is kept.
std::vector<const DrawCommand*> AtAlpha(std::vector<const DrawCommand*> commands, float alpha)
{
    std::erase_if(commands,
                  [&](const DrawCommand* c) { return std::abs(ColourOf(*c).A - alpha) > kTolerance; });
    return commands;
}

// Gives the first arc, or null if the path has none. Tests also use the null to tell lines from
// circles.
const Platform::Ui::PathSegment* ArcOf(const DrawCommand& c)
{
    for (const auto& s : c.Path)
        if (s.Verb == PathVerb::Arc) return &s;
    return nullptr;
}

// Arcs add no point, so a plain disc gives an empty list. A polyline of 12 segments gives 13
// points, and several tests recognise a layer by that number.
std::vector<Vec2> PointsOf(const DrawCommand& c)
{
    std::vector<Vec2> points;
    for (const auto& s : c.Path)
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) points.push_back(s.P0);
    return points;
}

// Needs a path with at least one move or line: front() on the empty list of a plain disc is
// undefined. Points at x = 10, 30 and 20 give 20.
float WidthOf(const DrawCommand& c)
{
    const auto points = PointsOf(c);
    float lo = points.front().X, hi = points.front().X;
    for (const Vec2& p : points) {
        lo = std::min(lo, p.X);
        hi = std::max(hi, p.X);
    }
    return hi - lo;
}

class LimboArt : public ::testing::Test
{
protected:
    LimboArt()
    {
        panel.SetSize({400, 400});
        // Attached before any element is added, so Make can rely on the classes being known when
        // it updates the panel.
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "limbo-art.css"));
    }

    // Builds an element, gives it the space-separated classes, adds it to the panel and returns it
    // styled and laid out. The panel's tree holds it too, so it outlives the returned pointer.
    template <typename T> std::shared_ptr<T> Make(std::string_view classes)
    {
        auto e = std::make_shared<T>();
        std::string all(classes);
        std::size_t start = 0;
        while (start < all.size()) {
            // At the last word find returns npos, which min turns into the end of the text. "climb
            // no-beam" is cut at 0 to 5 and 6 to 13; then start is 14 and the loop ends.
            const std::size_t end = std::min(all.find(' ', start), all.size());
            // Skips the empty piece that two spaces in a row would give.
            if (end > start) e->AddClass(all.substr(start, end - start));
            start = end + 1;
        }
        panel.Root().Add(e);
        // The updates settle style and layout while the clock stays at 0, so no time passes for
        // the element before the test begins.
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
        return e;
    }

    // A plot 200 x 100 (the 2 px stroke border below it aside).
    std::shared_ptr<LimboClimbElement> Climb(std::string_view extra = "")
    {
        return Make<LimboClimbElement>(std::string("climb ") + std::string(extra));
    }

    // Returns a rocket already posed at the middle of its 100 x 100 box, heading up and shown. A
    // test of the hidden state has to use Make instead.
    std::shared_ptr<LimboRocketElement> Rocket(std::string_view extra = "")
    {
        auto rocket = Make<LimboRocketElement>(std::string("rocket ") + std::string(extra));
        rocket->SetPose({50, 50}, -90);
        rocket->Show();
        return rocket;
    }

    Platform::Ui::Panel panel;
};

// ---- the climb's scale and column

TEST_F(LimboArt, TheTargetSitsAtSixTenthsUntilTheHeadRaisesTheAxisTop)
{
    auto climb = Climb();
    climb->SetTarget(2);
    EXPECT_NEAR(climb->AxisTop(), 3.1748, 1e-4) << "2^(1/0.6)";
    EXPECT_NEAR(climb->ProjectY(2, 100), 40, 1e-6) << "0.6 of the height above the floor";
    // The axis top is the larger of two values: 3.1748 from the target and 1.12 times the head. At
    // 5 the head wins.
    climb->Begin(5);
    climb->SetProgress(1);
    EXPECT_NEAR(climb->Head(), 5, 1e-9);
    EXPECT_NEAR(climb->AxisTop(), 5.6, 1e-9) << "5 x 1.12";
    // ln 2 / ln 5.6 = 0.4023: the target line drops to 59.77.
    EXPECT_NEAR(climb->ProjectY(2, 100), 100 - 100 * std::log(2.0) / std::log(5.6), 1e-6);
    // Y grows downwards, so a larger value is a lower line.
    EXPECT_GT(climb->ProjectY(2, 100), 40);
}

TEST_F(LimboArt, HalfwayToAHundredTheHeadIsFarBelowTheGeometricMidpoint)
{
    auto climb = Climb();
    climb->SetTarget(2);
    // Sent before Begin, so there is no run to advance and the head stays at 1.
    climb->SetProgress(0.5);
    EXPECT_EQ(climb->Head(), 1) << "not running: progress ignored";
    climb->Begin(100);
    climb->SetProgress(0.5);
    // 0.5^2.4 is 0.1895, times ln 100 = 4.605 gives 0.8725, and exp of that is 2.393. The
    // geometric midpoint would be 10.
    EXPECT_NEAR(climb->Head(), 2.393, 1e-3) << "exp(0.5^2.4 ln 100)";
    const auto& points = climb->BuildCurve(climb->ContentRect());
    // 72 segments need 73 points; the layer tests further down count on the same number.
    ASSERT_EQ(points.size(), 73U);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].X, 60) << "one column at 0.3 of the width";
        if (i > 0) {
            EXPECT_LE(points[i].Y, points[i - 1].Y) << "the column climbs";
        }
    }
    EXPECT_FLOAT_EQ(points.front().Y, 100);
    // Axis top 3.1748 (2.393 x 1.12 is lower): ln 2.393 / ln 3.1748 = 0.7553.
    EXPECT_NEAR(points.back().Y, 100 - 75.53, 0.02);
    // What is placed at the head by this method must meet the end of the drawn column.
    EXPECT_NEAR(climb->HeadPosition().Y, points.back().Y, 1e-3);
    EXPECT_FLOAT_EQ(climb->HeadPosition().X, 60);
    EXPECT_FLOAT_EQ(climb->HeadHeadingDeg(), -90) << "a vertical column heads straight up";
    // The points crowd at the start: the first quarter climbs (18/72 x 0.5)^2.4 x 3.9863 of the
    // height, 2.71 px of the 75.5.
    EXPECT_NEAR(100 - points[18].Y, 2.709, 0.01);
}

TEST_F(LimboArt, ADrawOfOneOrBelowNeverLeavesTheFloor)
{
    // One final value at the floor and one below it, where the logarithm turns negative.
    for (const double final : {1.0, 0.8}) {
        auto climb = Climb();
        climb->Begin(final);
        climb->SetProgress(0.6);
        // Such a draw moves in a straight line instead of along the exponential: for 0.8 at 0.6
        // the head is 1 - 0.12 = 0.88.
        EXPECT_DOUBLE_EQ(climb->Head(), 1 + 0.6 * (final - 1));
        for (const Vec2& p : climb->BuildCurve(climb->ContentRect()))
            EXPECT_FLOAT_EQ(p.Y, 100) << final;
        // Landing sets the head to the final value at once, although progress had only reached
        // 0.6.
        climb->Land(false);
        EXPECT_DOUBLE_EQ(climb->Head(), final);
        // The head keeps its value of 0.8, but its projection is held at the floor and does not
        // sink below the plot.
        EXPECT_FLOAT_EQ(climb->HeadPosition().Y, 100) << final;
    }
}

TEST_F(LimboArt, AnIdleClimbHasNoHeadAndDrawsOnlyPastDots)
{
    auto climb = Climb();
    // Without a run there is no point on the column to report, so the position is (0, 0) and not
    // the column's foot.
    EXPECT_FLOAT_EQ(climb->HeadPosition().X, 0);
    EXPECT_FLOAT_EQ(climb->HeadPosition().Y, 0);
    EXPECT_FLOAT_EQ(climb->HeadHeadingDeg(), -90);
    // No past draws were set, so even the dots are absent.
    EXPECT_TRUE(Platform::Testing::Record(*climb).IsEmpty());
}

TEST_F(LimboArt, TwelvePastDrawsAreDotsOldestFirstAndOnlyTheNewestIsRinged)
{
    auto climb = Climb();
    climb->SetTarget(2);
    std::vector<double> past;
    for (int i = 0; i < 12; ++i)
        past.push_back(1.0 + 0.15 * i); // newest first: 1.00 ... 2.65
    climb->SetPast(past);
    const DrawList list = Platform::Testing::Record(*climb);
    const auto dots = InHue(list, DrawKind::Fill, kPast);
    ASSERT_EQ(dots.size(), 12U);
    // The element's projection worked out by hand. The axis top comes from the target alone, as no
    // head is running: 2.65 gives 0.9746 / 1.1552 = 0.8436 of the height, so y is about 15.6.
    const auto yOf = [](double m) {
        return static_cast<float>(100 - 100 * std::log(m) / std::log(std::pow(2.0, 1 / 0.6)));
    };
    // r = 0.34 x 6 = 2.04 at x = 200 - 3.2 r.
    const float r = 0.34f * 6, x = 200 - 3.2f * r;
    // Guards the dereferences that follow, as ArcOf may return null.
    ASSERT_NE(ArcOf(*dots.front()), nullptr);
    // With this order the newer dot lies on top where two overlap.
    EXPECT_NEAR(ArcOf(*dots.front())->P0.Y, yOf(2.65), 1e-3) << "the oldest first";
    EXPECT_NEAR(ArcOf(*dots.back())->P0.Y, 100, 1e-3) << "the newest, 1.00, on the floor, last";
    for (const DrawCommand* dot : dots) {
        EXPECT_NEAR(ArcOf(*dot)->Radius, r, 1e-4);
        EXPECT_NEAR(ArcOf(*dot)->P0.X, x, 1e-4);
    }
    const auto rings = InHue(list, DrawKind::Stroke, kPast);
    ASSERT_EQ(rings.size(), 1U);
    EXPECT_NEAR(ArcOf(*rings[0])->Radius, 2.1f * r, 1e-4);
    EXPECT_NEAR(ArcOf(*rings[0])->P0.Y, 100, 1e-3) << "ringed: the newest";
    EXPECT_NEAR(rings[0]->State.LineWidth, 0.5f * r, 1e-4);
    EXPECT_EQ(list.Commands.size(), 13U) << "nothing else while idle";
}

// ---- the climb's layers

TEST_F(LimboArt, ARunningClimbDrawsItsBeamHaloCometRampAuraAndHead)
{
    auto climb = Climb();
    climb->SetTarget(2);
    climb->Begin(100);
    climb->SetProgress(0.5);
    const DrawList list = Platform::Testing::Record(*climb);
    // Beam bands, widest and faintest first: half-widths 1.7 x 6 x k/3.
    const auto beam = InHue(list, DrawKind::Fill, kBeam);
    // Wide bands come first so that the narrower, stronger ones are painted over them.
    ASSERT_EQ(beam.size(), 3U);
    EXPECT_NEAR(WidthOf(*beam[0]), 2 * 10.2f, 1e-3);
    EXPECT_NEAR(WidthOf(*beam[2]), 2 * 3.4f, 1e-3);
    EXPECT_NEAR(ColourOf(*beam[0]).A, 0.45f, kTolerance);
    // Alpha is 1 - 0.55 k/3: 0.45 for the widest band (k = 3), 0.63 for the next and 0.82 for the
    // narrowest.
    EXPECT_NEAR(ColourOf(*beam[2]).A, 1 - 0.55f / 3, kTolerance);
    // Halo: the whole column, stroke + 2 x halo.
    const auto halo = InHue(list, DrawKind::Stroke, kBeam);
    ASSERT_EQ(halo.size(), 1U);
    EXPECT_EQ(PointsOf(*halo[0]).size(), 73U);
    // The 3 px halo stands out on both sides of the 2 px stroke, so the line is 8 px wide.
    EXPECT_FLOAT_EQ(halo[0]->State.LineWidth, 2 + 2 * 3);
    // Comet: points 53 to 72, three strokes; aura: three discs about the head.
    const auto comet = InHue(list, DrawKind::Stroke, kAura);
    ASSERT_EQ(comet.size(), 3U);
    for (const DrawCommand* c : comet)
        EXPECT_EQ(PointsOf(*c).size(), 20U);
    // The first comet stroke is the widest: 2 + 10 = 12 px.
    EXPECT_FLOAT_EQ(comet[0]->State.LineWidth, 2 + 2.5f * 4);
    const auto aura = InHue(list, DrawKind::Fill, kAura);
    ASSERT_EQ(aura.size(), 3U);
    EXPECT_NEAR(ArcOf(*aura[0])->Radius, 6 + 4, 1e-4);
    // Ramp: six pieces of 12 segments, the first a sixth of the way to the ink, the last the ink.
    std::vector<const DrawCommand*> ramp;
    // The ramp changes hue from piece to piece, so it is picked by its 13 points; the halo has 73
    // and a comet stroke 20.
    for (const DrawCommand& c : list.Commands)
        if (c.Kind == DrawKind::Stroke && PointsOf(c).size() == 13U) ramp.push_back(&c);
    ASSERT_EQ(ramp.size(), 6U);
    // Piece k of six is mixed k/6 of the way, so no piece has the pure start colour and the last
    // one is exactly the ink.
    EXPECT_TRUE(SameHue(ColourOf(*ramp[0]), Color::Lerp(kRampStart, kInk, 1.0f / 6)));
    EXPECT_TRUE(SameHue(ColourOf(*ramp[5]), kInk));
    // The head: one ink disc; no landing line, ring or stall mark while running.
    const auto inkFills = InHue(list, DrawKind::Fill, kInk);
    ASSERT_EQ(inkFills.size(), 1U);
    EXPECT_NEAR(ArcOf(*inkFills[0])->Radius, 6, 1e-4);
    // The sum of all layers, 17. It catches an extra command in a hue that none of the checks
    // above looks for.
    EXPECT_EQ(list.Commands.size(), 3U + 1U + 3U + 6U + 3U + 1U);
}

TEST_F(LimboArt, ATransparentOrZeroChannelSwitchesItsLayerOff)
{
    // Beam and halo share one colour, so a transparent tint takes both away.
    auto noBeam = Climb("no-beam");
    noBeam->Begin(100);
    noBeam->SetProgress(0.5);
    const DrawList list = Platform::Testing::Record(*noBeam);
    EXPECT_TRUE(InHue(list, DrawKind::Fill, kBeam).empty());
    EXPECT_TRUE(InHue(list, DrawKind::Stroke, kBeam).empty());
    EXPECT_EQ(InHue(list, DrawKind::Stroke, kAura).size(), 3U) << "the other layers stay";

    // Past dots, a run and a cleared landing are all set up, so an empty recording shows that a
    // zero stroke or a zero width stops the whole element, not just the column.
    for (const char* cls : {"no-stroke", "empty"}) {
        auto climb = Climb(cls);
        climb->SetPast(std::vector<double>{2, 3});
        climb->Begin(5);
        climb->Land(true);
        EXPECT_TRUE(Platform::Testing::Record(*climb).IsEmpty()) << cls;
    }
}

TEST_F(LimboArt, AClearedLandingDrawsItsBandLineAndTheRingWhereItCrossed)
{
    auto climb = Climb();
    climb->SetTarget(2);
    climb->Begin(3);
    climb->Land(true);
    const DrawList list = Platform::Testing::Record(*climb);
    const auto beam = InHue(list, DrawKind::Fill, kBeam);
    // The band comes first in the list, so the three beam bands have moved to indexes 1 to 3.
    ASSERT_EQ(beam.size(), 4U) << "the band and the three beam bands";
    EXPECT_NEAR(ColourOf(*beam[0]).A, 0.55f, kTolerance);
    EXPECT_NEAR(WidthOf(*beam[0]), 200, 1e-3) << "the band spans the plot";
    std::vector<const DrawCommand*> rings, lines;
    // The last piece of the ramp is also an ink stroke without an arc, so lines can hold more than
    // the landing line.
    for (const DrawCommand* c : InHue(list, DrawKind::Stroke, kInk))
        (ArcOf(*c) != nullptr ? rings : lines).push_back(c);
    ASSERT_EQ(rings.size(), 1U);
    // The head at 3 lifts the axis top to 3.36, so the target lies at ln 2 / ln 3.36 = 0.572 of
    // the height, y = 42.8, and not at the usual 40.
    EXPECT_NEAR(ArcOf(*rings[0])->P0.Y, climb->ProjectY(2, 100), 1e-3) << "at the target's height";
    EXPECT_FLOAT_EQ(ArcOf(*rings[0])->P0.X, 60);
    // The landing line spans the plot at the head, a dot of 0.42 x 6 at each end.
    const float headY = climb->HeadPosition().Y;
    // Two points single out the landing line from the ramp piece with its 13.
    const auto landing = std::find_if(lines.begin(), lines.end(),
                                      [](const DrawCommand* c) { return PointsOf(*c).size() == 2U; });
    ASSERT_NE(landing, lines.end());
    EXPECT_FLOAT_EQ(PointsOf(**landing)[0].Y, headY);
    EXPECT_FLOAT_EQ(WidthOf(**landing), 200);
    const auto dots = InHue(list, DrawKind::Fill, kInk);
    ASSERT_EQ(dots.size(), 3U) << "the head and the line's two ends";
    EXPECT_NEAR(ArcOf(*dots[1])->Radius, 2.52f, 1e-4);
}

TEST_F(LimboArt, ADrawEqualToTheTargetIsClearedWithoutACrossingRing)
{
    auto climb = Climb();
    climb->SetTarget(2);
    climb->Begin(2);
    climb->Land(true);
    const DrawList list = Platform::Testing::Record(*climb);
    const auto strokes = InHue(list, DrawKind::Stroke, kInk);
    // A draw that only reaches the target counts as cleared but has not gone past it, so a ring
    // would show up here as a third stroke.
    ASSERT_EQ(strokes.size(), 2U) << "the ramp's last piece (all ink) and the landing line";
    for (const DrawCommand* c : strokes)
        EXPECT_EQ(ArcOf(*c), nullptr);
    EXPECT_EQ(InHue(list, DrawKind::Fill, kBeam).size(), 3U) << "the head on the target: no band above it";
}

TEST_F(LimboArt, AMissedLandingDrawsTheStallMarkScaledByTheHeadOrTheStroke)
{
    struct Row
    {
        const char* Classes;
        // The length by which the mark is scaled: the head radius, 6, or the stroke width, 2, when
        // the head has no radius.
        float Unit;
        // The head and the two ends of the landing line. The ends are sized from the head radius,
        // so all three vanish with it.
        std::size_t InkDiscs;
    };
    const Row rows[] = {{"", 6, 3}, {"no-head", 2, 0}};
    for (const Row& row : rows) {
        auto climb = Climb(row.Classes);
        climb->SetTarget(5);
        climb->Begin(3);
        climb->Land(false);
        const DrawList list = Platform::Testing::Record(*climb);
        const Vec2 head = climb->HeadPosition();
        std::vector<std::vector<Vec2>> zigzags;
        for (const DrawCommand* c : InHue(list, DrawKind::Stroke, kInk)) {
            EXPECT_EQ(ArcOf(*c), nullptr) << "no crossing ring on a miss";
            // Four points tell the zigzag from the landing line (2) and the ramp piece (13).
            if (PointsOf(*c).size() == 4U) zigzags.push_back(PointsOf(*c));
        }
        ASSERT_EQ(zigzags.size(), 1U) << row.Classes;
        // The mark sits to the right of the head and below it. With the head at x = 60 it runs
        // from 69.6 to 85.2 for unit 6, and from 63.2 to 68.4 for unit 2.
        EXPECT_NEAR(zigzags[0][0].X, head.X + 1.6f * row.Unit, 1e-3);
        EXPECT_NEAR(zigzags[0][0].Y, head.Y + 0.8f * row.Unit, 1e-3);
        EXPECT_NEAR(zigzags[0][3].X, head.X + 4.2f * row.Unit, 1e-3);
        EXPECT_NEAR(zigzags[0][3].Y, head.Y + 3.4f * row.Unit, 1e-3);
        EXPECT_EQ(InHue(list, DrawKind::Fill, kInk).size(), row.InkDiscs) << row.Classes;
    }
}

// ---- the rocket

TEST_F(LimboArt, ARocketThatIsNotFlyingOrHasNoLengthOrBodyDrawsNothing)
{
    // Built with Make because the Rocket helper would already have shown it.
    auto rocket = Make<LimboRocketElement>("rocket");
    // Adding and styling the element may have left it dirty; clearing that lets the next check see
    // SetPose alone.
    rocket->ClearRepaintDirty();
    rocket->SetPose({50, 50}, -90);
    EXPECT_FALSE(rocket->IsRepaintDirty()) << "a hidden rocket stores its pose only";
    EXPECT_FLOAT_EQ(rocket->Position().Y, 50);
    EXPECT_TRUE(Platform::Testing::Record(*rocket).IsEmpty());
    rocket->Show();
    EXPECT_TRUE(rocket->IsRepaintDirty());
    // Show has just set the mark, so it has to be cleared again before the second pose is tested.
    rocket->ClearRepaintDirty();
    rocket->SetPose({40, 50}, -90);
    EXPECT_TRUE(rocket->IsRepaintDirty()) << "a flying rocket repaints its pose";
    EXPECT_FALSE(Platform::Testing::Record(*rocket).IsEmpty());
    rocket->Hide();
    EXPECT_TRUE(Platform::Testing::Record(*rocket).IsEmpty());
    // These rockets are posed and shown, so only the style can be what keeps them from drawing.
    for (const char* cls : {"no-length", "no-body", "empty"})
        EXPECT_TRUE(Platform::Testing::Record(*Rocket(cls)).IsEmpty()) << cls;
}

TEST_F(LimboArt, ThePlumeDrawsAThirdFlameOnlyWhenTheGlowReachesPastHalfTheLength)
{
    struct Row
    {
        const char* Classes;
        bool Plume;
        std::size_t Flames;
        const char* Why;
    };
    // The reasons fit l = 1 + 0.8 x glow / half-length with the plume on: 5/10 gives 1.4 and 8/10
    // gives 1.64. The first row sits exactly on the limit and so fixes that it is exclusive.
    const Row rows[] = {
        {"", true, 2, "glow 5 of half-length 10: l = 1.4, not above it"},
        {"big-glow", true, 3, "glow 8: l = 1.64"},
        {"big-glow", false, 2, "no plume: l = 1"},
    };
    for (const Row& row : rows) {
        auto rocket = Rocket(row.Classes);
        rocket->SetPlume(row.Plume);
        const DrawList list = Platform::Testing::Record(*rocket);
        EXPECT_EQ(InHue(list, DrawKind::Fill, kFlame).size(), row.Flames) << row.Why;
    }
}

TEST_F(LimboArt, ARocketHeadingUpPointsItsNoseUpFromItsPosition)
{
    auto rocket = Rocket();
    const DrawList list = Platform::Testing::Record(*rocket);
    const auto nose = InHue(list, DrawKind::Fill, kNose);
    ASSERT_EQ(nose.size(), 1U);
    const auto points = PointsOf(*nose[0]);
    // At -90 degrees a local (x, y) lands at (50 + 10y, 50 - 10x), so local y runs to the right:
    // (0.32, -0.26) becomes (47.4, 46.8).
    ASSERT_EQ(points.size(), 3U);
    // (1, 0) is 10 px above (50, 50); (0.32, -/+0.26) sit 3.2 px above and 2.6 px either side.
    EXPECT_NEAR(points[0].X, 50, 1e-4);
    EXPECT_NEAR(points[0].Y, 40, 1e-4);
    EXPECT_NEAR(points[1].X, 47.4f, 1e-4);
    EXPECT_NEAR(points[1].Y, 46.8f, 1e-4);
    EXPECT_NEAR(points[2].X, 52.6f, 1e-4);
    // Glow: radii 5 x k/3 + 0.5 x 10, widest and faintest first.
    const auto glow = InHue(list, DrawKind::Fill, kGlow);
    // The three radii are 10, 8.33 and 6.67, painted from the outside in.
    ASSERT_EQ(glow.size(), 3U);
    EXPECT_NEAR(ArcOf(*glow[0])->Radius, 10, 1e-4);
    EXPECT_NEAR(ColourOf(*glow[0]).A, 0.45f, kTolerance);
    EXPECT_NEAR(ArcOf(*glow[2])->Radius, 5 + 5.0f / 3, 1e-4);
    // Fins and tail band at 0.8 of the body, the body whole; the tail at -0.62 half-lengths.
    const auto body = InHue(list, DrawKind::Fill, kBody);
    // All hull parts share the body hue, so alpha is what separates the two fins and the band from
    // the body itself.
    EXPECT_EQ(AtAlpha(body, 0.8f).size(), 3U);
    EXPECT_EQ(AtAlpha(body, 1.0f).size(), 1U);
    const auto hull = PointsOf(*AtAlpha(body, 1.0f)[0]);
    // 0.62 x 10 px behind the position, which is downwards when the nose points up: 50 + 6.2.
    EXPECT_NEAR(hull[2].Y, 56.2f, 1e-4);
}

TEST_F(LimboArt, ATransparentNoseTakesTheBodyColour)
{
    const DrawList list = Platform::Testing::Record(*Rocket("no-nose"));
    EXPECT_TRUE(InHue(list, DrawKind::Fill, kNose).empty());
    // The nose is still drawn, only in another colour. The fins and the tail band stay out of the
    // count because they have 0.8 alpha.
    EXPECT_EQ(AtAlpha(InHue(list, DrawKind::Fill, kBody), 1.0f).size(), 2U) << "body and nose";
}

// ---- the shaft

TEST_F(LimboArt, TheShaftDrawsFadingRibsTwoRailsAndASixteenSidedPad)
{
    auto shaft = Make<LimboShaftElement>("shaft");
    shaft->SetColumnFraction(0.3f);
    const DrawList list = Platform::Testing::Record(*shaft);
    // Drawn band by band from the floor up, nine ribs each: indexes 0 to 8 are the lowest band, 27
    // to 35 the highest, and 36 and 37 the rails.
    const auto strokes = InHue(list, DrawKind::Stroke, kRails);
    // Ribs at x = 10 ... 90 (while x < 100 - 5) in four bands, then the two rails.
    ASSERT_EQ(strokes.size(), 9U * 4U + 2U);
    // A band takes the fade at its middle: 1 - 0.5/4 = 0.875 for the lowest and 1 - 3.5/4 = 0.125
    // for the highest.
    EXPECT_NEAR(ColourOf(*strokes[0]).A, 0.16f * 0.875f, kTolerance) << "the lowest band";
    EXPECT_NEAR(ColourOf(*strokes[27]).A, 0.16f * 0.125f, kTolerance) << "the highest band";
    EXPECT_FLOAT_EQ(PointsOf(*strokes[0])[0].Y, 200);
    // The ribs cover 0.62 of the height, 124 px, so each band is 31 px: the first ends at 169 and
    // the last at 76.
    EXPECT_FLOAT_EQ(PointsOf(*strokes[0])[1].Y, 200 - 0.62f * 200 / 4);
    EXPECT_FLOAT_EQ(PointsOf(*strokes[35])[1].Y, 200 - 0.62f * 200);
    // The rails are 2 px wide and centred 1 px inside each edge, so their outer sides meet the
    // border of the element.
    EXPECT_FLOAT_EQ(PointsOf(*strokes[36])[0].X, 1) << "the left rail at half its weight";
    EXPECT_FLOAT_EQ(PointsOf(*strokes[37])[0].X, 99);
    EXPECT_NEAR(ColourOf(*strokes[36]).A, 1, kTolerance);
    const auto pads = InHue(list, DrawKind::Fill, kPad);
    // Four shapes from the widest to the narrowest, with half-widths from 15.6 down to 3.9.
    ASSERT_EQ(pads.size(), 4U);
    const auto outer = PointsOf(*pads[0]);
    ASSERT_EQ(outer.size(), 16U);
    EXPECT_NEAR(outer[0].X, 30 + 2.6f * 6, 1e-3) << "half-width 2.6 x reach about 0.3 of the width";
    EXPECT_NEAR(outer[0].Y, 200, 1e-3) << "on the floor";
    EXPECT_NEAR(ColourOf(*pads[0]).A, 0.38f, kTolerance);
    EXPECT_NEAR(WidthOf(*pads[3]), 2 * 2.6f * 6 / 4, 1e-3);
}

TEST_F(LimboArt, TheShaftWithoutRailWeightOrSizeDrawsNothingAndATransparentPadIsLeftOut)
{
    // The rail weight governs the whole shaft: at zero the ribs and the pad go too, although their
    // own values are still set.
    EXPECT_TRUE(Platform::Testing::Record(*Make<LimboShaftElement>("shaft no-weight")).IsEmpty());
    EXPECT_TRUE(Platform::Testing::Record(*Make<LimboShaftElement>("shaft empty")).IsEmpty());
    const DrawList list = Platform::Testing::Record(*Make<LimboShaftElement>("shaft no-pad"));
    EXPECT_TRUE(InHue(list, DrawKind::Fill, kPad).empty());
    // The 36 ribs and 2 rails remain: a transparent pad colour takes away the pad alone.
    EXPECT_EQ(InHue(list, DrawKind::Stroke, kRails).size(), 38U);
    auto clamped = Make<LimboShaftElement>("shaft");
    clamped->SetColumnFraction(1.5f);
    const DrawList clampedList = Platform::Testing::Record(*clamped);
    const auto clampedPads = InHue(clampedList, DrawKind::Fill, kPad);
    ASSERT_EQ(clampedPads.size(), 4U);
    const auto pad = PointsOf(*clampedPads[3]);
    // Only the centre is held, at x = 100. The pad keeps its full width and reaches past the edge,
    // here to 103.9.
    EXPECT_NEAR(pad[0].X, 100 + 2.6f * 6 / 4, 1e-3) << "the fraction clamps to the right edge";
}

} // namespace
} // namespace Casino::Games::Limbo
