/*
 * Checks the blast effect, which Fire starts, timer ticks move on and Cancel or the last tick
 * ends. Most drawing tests step the art by hand through OnTick to an exact progress, record one
 * frame and compare it with formulas worked out again in the test. The later tests leave ticking
 * to the panel's clock and follow Live, Ticking and ElapsedMs through ending, cancelling, firing
 * again, leaving the panel and reduced motion. A blast has to be laid out before it is fired,
 * which is why the fixture settles its panel first.
 */
#include "Games/Mines/MinesBlastArt.h"
#include "MinesArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace Casino::Games::Mines {
namespace {

using namespace ArtTest;

// A 300 x 400 content box (the 4 px stroke width sits in a bottom border below it): fired at its
// centre the reach is 250, fired at a corner 500.
constexpr std::string_view kSheet = R"(
.blast { position: absolute; left: 0; top: 0; width: 300px; height: 404px; border-width: 0;
  border-bottom-width: 4px; border-bottom-color: rgba(0, 0, 0, 0);
  color: #ffffff; border-top-color: rgba(255, 255, 0, 0.8); background-tint-color: #ff8000; }
.no-stroke { border-bottom-width: 0; }
.no-rings { color: rgba(255, 255, 255, 0); }
.no-core { border-top-color: rgba(255, 255, 0, 0); }
.no-shards { background-tint-color: rgba(255, 128, 0, 0); }
)";

// These repeat the sheet above and must change with it: color paints the rings, border-top-color
// the core and background-tint-color the shards. The three hues differ so that a recorded command
// can be traced to its part.
const Color kRing = Rgb(255, 255, 255);
const Color kCore = Rgb(255, 255, 0, 0.8f);
const Color kShard = Rgb(255, 128, 0);
const Vec2 kCentre{150, 200};
// 100 ticks of 16 ms: each tick is one hundredth of the blast.
constexpr float kHundredTicksMs = 1600;

// A panel holding one laid-out blast that has not been fired.
struct Blast
{
    explicit Blast(std::string_view modifier = {}, Platform::Ui::Element* parent = nullptr)
    {
        art = world.Add<MinesBlastArt>(std::string("blast ") + std::string(modifier), parent);
        // Fire measures the box to find its reach and stays idle without a layout, so the passes
        // must come before any fire. They run at time 0 and move no clock.
        world.Settle();
    }
    // Fired at the centre for 100 ticks and stepped by hand to progress hundredths / 100.
    void At(int hundredths)
    {
        // Firing resets the elapsed time, so a call starts again from zero and does not add to an
        // earlier one. The ticks are called directly and the panel's clock stands still, so its
        // timer adds none of its own.
        art->Fire(kCentre, kHundredTicksMs);
        for (int i = 0; i < hundredths; ++i)
            art->OnTick();
    }
    ArtPanel world{kSheet};
    std::shared_ptr<MinesBlastArt> art;
};

// What one frame shows: the core disc, the stroked rings and the shards' one stroked path.
struct Frame
{
    // Filled disc in the core's hue. Rings are counted because each is its own stroke, while the
    // shards share one path and can only be present or absent.
    bool Core = false;
    int Rings = 0;
    bool Shards = false;
};

// Sorts commands by kind and hue. Alpha is forced to 1 on both sides because the parts fade as
// they play, and a faded ring would otherwise not match its sheet colour.
Frame FrameOf(const DrawList& list)
{
    Frame f;
    for (const auto& c : list.Commands) {
        if (c.Kind == DrawKind::Fill && Near(c.State.FillColor.WithAlpha(1), kCore.WithAlpha(1)))
            f.Core = true;
        if (c.Kind == DrawKind::Stroke && Near(c.State.StrokeColor.WithAlpha(1), kRing)) ++f.Rings;
        if (c.Kind == DrawKind::Stroke && Near(c.State.StrokeColor.WithAlpha(1), kShard)) f.Shards = true;
    }
    return f;
}

struct ProgressCase
{
    const char* Why;
    int Hundredths;
    Frame Expected;
};

class MinesBlastProgress : public ::testing::TestWithParam<ProgressCase>
{
};

// Progress is u = hundredths / 100. Ring i starts at 0.16 x i, so the starts are 0, 0.16 and 0.32.
// At u 0 the first ring and the shards still have no size and are left out. At 0.33 the core has
// alpha 0.8 x (1 - 0.33 / 0.34)^2, about 0.0007, which is under the 0.001 that counts as empty, so
// it vanishes just before its end at 0.34.
TEST_P(MinesBlastProgress, ShowsThePartsThatHaveStartedAndNotYetGone)
{
    const ProgressCase& row = GetParam();
    Blast b;
    b.At(row.Hundredths);
    const Frame f = FrameOf(Record(*b.art));
    EXPECT_EQ(f.Core, row.Expected.Core) << row.Why;
    EXPECT_EQ(f.Rings, row.Expected.Rings) << row.Why;
    EXPECT_EQ(f.Shards, row.Expected.Shards) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinesBlastProgress,
    ::testing::Values(ProgressCase{"at the start only the core", 0, {true, 0, false}},
                      ProgressCase{"the first ring and the shards set off", 10, {true, 1, true}},
                      ProgressCase{"the second ring after 0.16", 17, {true, 2, true}},
                      ProgressCase{"the third ring not yet at 0.31", 31, {true, 2, true}},
                      ProgressCase{"the core still shows at 0.30", 30, {true, 2, true}},
                      ProgressCase{
                          "the third ring after 0.32, the core faded past seeing", 33, {false, 3, true}},
                      ProgressCase{"the core is gone from 0.34", 35, {false, 3, true}},
                      ProgressCase{"late in the blast", 90, {false, 3, true}},
                      ProgressCase{"the last tick leaves it blank", 100, {false, 0, false}}),
    TestNames::From(&ProgressCase::Why));

// The core's full radius is 0.22 of the reach of 250, that is 55. At 17 hundredths k is 0.5, which
// gives a radius of 0.675 x 55 = 37.125 and an alpha of 0.8 x 0.25 = 0.2.
TEST(MinesBlastArt, TheCoreGrowsFromAThirdAsItFades)
{
    struct Row
    {
        int Hundredths;
        float Radius;
        float Alpha;
    };
    // k = u / 0.34; radius (0.35 + 0.65 k) x 0.22 x 250; alpha 0.8 x (1 - k)^2.
    for (const Row& row : {Row{0, 0.35f * 55, 0.8f}, Row{17, 0.675f * 55, 0.2f}}) {
        Blast b;
        b.At(row.Hundredths);
        // Kept in a local because the pointers OfKind returns lead into this list.
        const auto drawn = Record(*b.art);
        const auto fills = OfKind(drawn, DrawKind::Fill);
        ASSERT_EQ(fills.size(), 1U) << row.Hundredths;
        EXPECT_NEAR(CircleOf(*fills[0]).Radius, row.Radius, 1e-3) << row.Hundredths;
        EXPECT_NEAR(CircleOf(*fills[0]).Centre.X, kCentre.X, 1e-4);
        EXPECT_NEAR(CircleOf(*fills[0]).Centre.Y, kCentre.Y, 1e-4);
        EXPECT_NEAR(fills[0]->State.FillColor.A, row.Alpha, 1e-4) << row.Hundredths;
    }
}

// Every ring has its own t, running from 0 at its start to 1 at the end of the blast, so late
// rings move faster and all arrive together. At u 0.5 ring 0 has t 0.5: radius 0.75 x 250 = 187.5,
// width 0.725 x 4 = 2.9 and alpha 0.25. Ring 2 has t 0.18 / 0.68, about 0.265, and a radius near
// 114.8.
TEST(MinesBlastArt, RingsEaseOutThinAndFadeFromTheirOwnStart)
{
    Blast b;
    b.At(50);
    const auto drawn = Record(*b.art);
    std::vector<const DrawCommand*> rings;
    for (const auto* s : OfKind(drawn, DrawKind::Stroke))
        if (Near(s->State.StrokeColor.WithAlpha(1), kRing)) rings.push_back(s);
    ASSERT_EQ(rings.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        const float start = 0.16f * static_cast<float>(i);
        const float t = (0.5f - start) / (1 - start);
        EXPECT_NEAR(CircleOf(*rings[i]).Radius, (1 - (1 - t) * (1 - t)) * 250, 1e-2) << "ring " << i;
        EXPECT_NEAR(rings[i]->State.LineWidth, (1 - 0.55f * t) * 4, 1e-4) << "ring " << i;
        EXPECT_NEAR(rings[i]->State.StrokeColor.A, (1 - t) * (1 - t), 1e-4) << "ring " << i;
        EXPECT_EQ(rings[i]->State.Cap, Platform::Ui::LineCap::Round);
        EXPECT_EQ(rings[i]->State.Join, Platform::Ui::LineJoin::Round);
    }
}

// At u 0.5 the head is at 0.645 of the reach and the tail at 0.545, so a shard is 25 px long. At
// 0.1 the tail would fall at 0.1634 - 0.18, below zero, and is held at the centre. The head never
// passes 0.86 of the reach, so shards stop short of the farthest corner.
TEST(MinesBlastArt, ShardsGrowOutOfTheCentreThenDetachAndShorten)
{
    struct Row
    {
        const char* Why;
        int Hundredths;
        float Tail; // in reaches
        float Head;
    };
    // v = 1 - u; head 0.86 (1 - v^2); tail max(head - 0.2 v, 0).
    const Row rows[] = {{"still rooted at the centre", 10, 0, 0.86f * (1 - 0.81f)},
                        {"detached and flying", 50, 0.86f * 0.75f - 0.1f, 0.86f * 0.75f},
                        {"nearly points, far out", 95, 0.86f * (1 - 0.0025f) - 0.01f, 0.86f * (1 - 0.0025f)}};
    for (const Row& row : rows) {
        Blast b;
        b.At(row.Hundredths);
        const auto drawn = Record(*b.art);
        const DrawCommand* shards = nullptr;
        for (const auto* s : OfKind(drawn, DrawKind::Stroke))
            if (Near(s->State.StrokeColor.WithAlpha(1), kShard)) shards = s;
        ASSERT_NE(shards, nullptr) << row.Why;
        const float v = 1 - static_cast<float>(row.Hundredths) / 100;
        EXPECT_NEAR(shards->State.StrokeColor.A, v, 1e-4) << row.Why;
        EXPECT_FLOAT_EQ(shards->State.LineWidth, 4) << row.Why;
        const auto segments = Segments(*shards);
        // Fourteen shards, each a move and a line within the one stroke, stored in the order of
        // their angles.
        ASSERT_EQ(segments.size(), 14U) << row.Why;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            // Even steps of a full turn, with a fixed 0.41 radians added so that no shard lies
            // along an axis. The formula has to match the art's own, or the points compared below
            // drift apart.
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 14 + 0.41f;
            const Vec2 along{std::cos(a), std::sin(a)};
            EXPECT_NEAR(segments[i].From.X, kCentre.X + along.X * row.Tail * 250, 1e-2)
                << row.Why << " " << i;
            EXPECT_NEAR(segments[i].From.Y, kCentre.Y + along.Y * row.Tail * 250, 1e-2)
                << row.Why << " " << i;
            EXPECT_NEAR(segments[i].To.X, kCentre.X + along.X * row.Head * 250, 1e-2) << row.Why << " " << i;
            EXPECT_NEAR(segments[i].To.Y, kCentre.Y + along.Y * row.Head * 250, 1e-2) << row.Why << " " << i;
        }
    }
}

// At 20 hundredths all three parts are on show, with two rings under way, so whatever is absent
// was dropped by its transparent colour.
TEST(MinesBlastArt, AColourThatIsEmptyDropsItsPartOnly)
{
    struct Row
    {
        const char* Modifier;
        Frame Expected;
    };
    for (const Row& row : {Row{"no-core", {false, 2, true}}, Row{"no-rings", {true, 0, true}},
                           Row{"no-shards", {true, 2, false}}}) {
        Blast b(row.Modifier);
        b.At(20);
        const Frame f = FrameOf(Record(*b.art));
        EXPECT_EQ(f.Core, row.Expected.Core) << row.Modifier;
        EXPECT_EQ(f.Rings, row.Expected.Rings) << row.Modifier;
        EXPECT_EQ(f.Shards, row.Expected.Shards) << row.Modifier;
    }
}

// The core is a fill, yet it goes as well: a zero stroke width blanks the whole drawing. The blast
// still counts as live, so its state does not depend on whether it can be seen.
TEST(MinesBlastArt, WithoutAStrokeWidthALiveBlastPaintsNothing)
{
    Blast b("no-stroke");
    b.At(20);
    EXPECT_TRUE(b.art->Live());
    EXPECT_TRUE(Record(*b.art).IsEmpty());
}

// The reach is the distance from the origin to the farthest corner. The origin is not pulled into
// the box: from (-300, 0) the farthest corner is (300, 400), which is 600 across and 400 down,
// about 721.
TEST(MinesBlastArt, ReachesTheFarthestCornerOfItsBox)
{
    struct Row
    {
        const char* Why;
        Vec2 Origin;
        float Reach;
    };
    for (const Row& row : {Row{"from the centre", kCentre, 250}, Row{"from the top-left corner", {0, 0}, 500},
                           Row{"from the bottom-right corner", {300, 400}, 500},
                           Row{"from outside the box", {-300, 0}, std::hypot(600.0f, 400.0f)}}) {
        Blast b;
        b.art->Fire(row.Origin, 100);
        EXPECT_TRUE(b.art->Live()) << row.Why;
        EXPECT_NEAR(b.art->Reach(), row.Reach, 1e-3) << row.Why;
        EXPECT_FLOAT_EQ(b.art->Origin().X, row.Origin.X);
    }
}

struct IdleCase
{
    const char* Why;
    float DurationMs;
};

class MinesBlastIdle : public ::testing::TestWithParam<IdleCase>
{
};

// Such a duration would leave progress without a meaning, as a division by zero or NaN would. The
// blast must not become live and must not start its timer.
TEST_P(MinesBlastIdle, AFireThatCannotPlayLeavesItIdleAndBlank)
{
    const IdleCase& row = GetParam();
    Blast b;
    b.art->Fire(kCentre, row.DurationMs);
    EXPECT_FALSE(b.art->Live()) << row.Why;
    EXPECT_FALSE(b.art->Ticking()) << row.Why;
    EXPECT_TRUE(Record(*b.art).IsEmpty()) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinesBlastIdle,
    ::testing::Values(IdleCase{"a duration of 0", 0}, IdleCase{"a negative duration", -16},
                      IdleCase{"a duration that is not a number", std::numeric_limits<float>::quiet_NaN()}),
    TestNames::From(&IdleCase::Why));

// Without a panel there is no box to measure, so Fire has nothing to take a reach from.
TEST(MinesBlastArt, ABlastNotLaidOutYetStaysIdle)
{
    auto art = std::make_shared<MinesBlastArt>();
    art->Fire(kCentre, 400);
    EXPECT_FALSE(art->Live());
    EXPECT_TRUE(Record(*art).IsEmpty());
}

// A duration equal to one tick: the frame before the tick is at progress 0, which shows the core
// alone, and the tick then reaches the end.
TEST(MinesBlastArt, ABlastOfOneTickShowsTheCoreOnceAndTheTickEndsIt)
{
    Blast b;
    b.art->Fire(kCentre, 16);
    const Frame first = FrameOf(Record(*b.art));
    EXPECT_TRUE(first.Core);
    EXPECT_EQ(first.Rings, 0);
    EXPECT_FALSE(first.Shards);
    b.world.Advance(16);
    EXPECT_FALSE(b.art->Live());
    EXPECT_FALSE(b.art->Ticking()) << "its timer stops with it";
    EXPECT_TRUE(Record(*b.art).IsEmpty());
}

TEST(MinesBlastArt, ItsTimerRunsOnlyWhileTheBlastPlays)
{
    Blast b;
    EXPECT_FALSE(b.art->Ticking()) << "no timer before the first fire";
    b.art->Fire(kCentre, 48);
    EXPECT_TRUE(b.art->Ticking());
    // Each update runs one tick of a fixed 16 ms, however long the frame was.
    const float elapsed[] = {16, 32, 48};
    // The clock moves 40 ms a time, but elapsed time grows by 16. The third tick reaches 48 and
    // ends the blast, leaving the elapsed time at its final value.
    for (const float expected : elapsed) {
        b.world.Advance(40);
        EXPECT_FLOAT_EQ(b.art->ElapsedMs(), expected);
    }
    EXPECT_FALSE(b.art->Live());
    EXPECT_FALSE(b.art->Ticking());
    b.world.Advance(16);
    b.world.Advance(16);
    EXPECT_FLOAT_EQ(b.art->ElapsedMs(), 48) << "nothing ticks once it ended";
    b.art->Fire(kCentre, 32);
    EXPECT_TRUE(b.art->Ticking()) << "the same timer resumes for the next blast";
    b.world.Advance(16);
    EXPECT_FLOAT_EQ(b.art->ElapsedMs(), 16);
}

// Unlike a blast that plays out, a cancelled one goes back to an elapsed time of 0. OnTick must
// check that the blast is live, or the late call below would move it on.
TEST(MinesBlastArt, CancelStopsAndBlanksIt)
{
    Blast b;
    b.At(20);
    b.art->Cancel();
    EXPECT_FALSE(b.art->Live());
    EXPECT_FLOAT_EQ(b.art->ElapsedMs(), 0);
    EXPECT_FALSE(b.art->Ticking());
    EXPECT_TRUE(Record(*b.art).IsEmpty());
    b.art->OnTick();
    EXPECT_FLOAT_EQ(b.art->ElapsedMs(), 0) << "a stray tick after the cancel does nothing";
}

// Firing during a blast replaces it without waiting for its end. The reach is measured again as
// well, from 250 at the centre to 500 at the corner.
TEST(MinesBlastArt, ASecondFireRestartsAtTheNewOrigin)
{
    Blast b;
    b.At(40);
    b.art->Fire({0, 0}, 800);
    EXPECT_TRUE(b.art->Live());
    EXPECT_FLOAT_EQ(b.art->ElapsedMs(), 0);
    EXPECT_FLOAT_EQ(b.art->Origin().X, 0);
    EXPECT_NEAR(b.art->Reach(), 500, 1e-3);
}

TEST(MinesBlastArt, OffItsPanelItHoldsStillUntilTheNextFire)
{
    Blast b;
    b.art->Fire(kCentre, 160);
    b.world.Advance(16);
    ASSERT_FLOAT_EQ(b.art->ElapsedMs(), 16);
    // The fixture's shared pointer keeps the art alive while it is off the panel. Leaving stops
    // the timer but not the blast, so the two flags differ here.
    b.art->RemoveFromHierarchy();
    EXPECT_FALSE(b.art->Ticking());
    EXPECT_TRUE(b.art->Live()) << "it keeps where it was";
    b.world.panel.Root().Add(b.art);
    for (int i = 0; i < 4; ++i)
        b.world.Advance(16);
    EXPECT_FLOAT_EQ(b.art->ElapsedMs(), 16) << "coming back does not resume it";
    b.art->Fire(kCentre, 160);
    b.world.Advance(16);
    // The same 16 as before, but reached anew: the fire reset it to 0 and one tick followed. The
    // Ticking check below tells this from a blast still standing where it was.
    EXPECT_FLOAT_EQ(b.art->ElapsedMs(), 16) << "the next fire does";
    EXPECT_TRUE(b.art->Ticking());
}

// The class sits on an ancestor, so the art has to take the setting from its surroundings. Fire
// ends at once, without a first frame of the core.
TEST(MinesBlastArt, UnderReducedMotionABlastGoesStraightToItsBlankEnd)
{
    ArtPanel world(kSheet);
    auto layer = world.Add("reduce-motion");
    auto art = world.Add<MinesBlastArt>("blast", layer.get());
    world.Settle();
    art->Fire(kCentre, 400);
    EXPECT_FALSE(art->Live());
    EXPECT_FALSE(art->Ticking());
    EXPECT_TRUE(Record(*art).IsEmpty());
    layer->RemoveClass("reduce-motion");
    // The class change needs a style pass before the next fire can see it.
    world.Settle();
    art->Fire(kCentre, 400);
    EXPECT_TRUE(art->Live()) << "with motion back it plays";
}

} // namespace
} // namespace Casino::Games::Mines
