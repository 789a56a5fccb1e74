// The peg field on its own clock: when balls strike and land, what lingers, the ghosts, the timer,
// and what each style channel draws through the recording painter.
#include "Games/Plinko/PlinkoFieldElement.h"

#include "Games/support/DrawListQueries.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Plinko {
namespace {

using Casino::Games::Testing::InColour;
using Casino::Games::Testing::Near;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;

// A 180 x 180 content box (the 2 px halo border below aside): 8 rows give columns and rows of 20,
// a peg radius of 3 (under the 4.4 cap) and a ball radius capped at 0.34 x 20 = 6.8.
constexpr std::string_view kSheet = R"(
.field { width: 180px; height: 182px; color: #f0f0f0; background-tint-color: #40a0ff;
  border-top-color: #806040; border-right-color: #ffe000; border-top-left-radius: 10px;
  border-bottom-left-radius: 3px; border-bottom-width: 2px; border-bottom-color: #000000;
  border-top-width: 0; border-left-width: 0; border-right-width: 0; }
.plinko-screen__field-ink { color: #203040; background-tint-color: #a0ffa0; border-top-color: #5050c0;
  border-right-color: #c050c0; border-bottom-width: 1px; }
.no-ball-radius { border-top-left-radius: 0; }
.no-peg-radius { border-bottom-left-radius: 0; }
.empty { width: 0; }
.thin .plinko-screen__field-ink { border-bottom-width: 0; }
)";

// These colours repeat the hex values of the sheet above, and the two must change together. The
// tests find a layer by its colour alone, so no two layers may share one. The first three come
// from the .field rule.
const Color kBall = Color::Rgba8(0xf0, 0xf0, 0xf0);
const Color kTrail = Color::Rgba8(0x40, 0xa0, 0xff);
const Color kPeg = Color::Rgba8(0x80, 0x60, 0x40);
// The remaining four come from the .plinko-screen__field-ink rule, in the order color, tint, top
// border and right border.
const Color kDivider = Color::Rgba8(0x20, 0x30, 0x40);
const Color kSplash = Color::Rgba8(0xa0, 0xff, 0xa0);
const Color kFloor = Color::Rgba8(0x50, 0x50, 0xc0);
const Color kGhost = Color::Rgba8(0xc0, 0x50, 0xc0);

// Two clocks are in use. Tests that call Step() drive the field directly and leave now alone; the
// timer tests advance now through panel.Update() and let the field tick by itself.
class PlinkoField : public ::testing::Test
{
protected:
    PlinkoField()
    {
        panel.SetSize({400, 400});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "plinko-field.css"));
    }

    // Builds a field, attaches it and lets it settle, so its style and size are known before a
    // test steps or paints it. The handlers are stored in one pair of members, so a test that
    // calls this more than once should count on events from the newest field only.
    std::shared_ptr<PlinkoFieldElement> Field(std::string_view extra = "", int32_t rows = 8)
    {
        auto field = std::make_shared<PlinkoFieldElement>();
        field->AddClass("field");
        if (!extra.empty()) field->AddClass(extra);
        field->SetRows(rows);
        panel.Root().Add(field);
        Settle();
        landed = field->Landed.Subscribe([this](int32_t bucket, uint64_t tag) {
            lands.push_back({bucket, tag});
        });
        struck = field->PegStruck.Subscribe([this](int32_t row) { strikes.push_back(row); });
        return field;
    }

    // The clock value is the same in all three passes, so styles and layout can settle without any
    // fall time going by.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(now);
    }

    struct Land
    {
        int32_t Bucket;
        uint64_t Tag;
    };

    Platform::Ui::Panel panel;
    int64_t now = 1000;
    std::vector<Land> lands;
    std::vector<int32_t> strikes;
    // Declared after the lists, so the subscriptions are destroyed before the lists their handlers
    // write to.
    Platform::Subscription landed;
    Platform::Subscription struck;
};

TEST_F(PlinkoField, SixteenRowsAt120MsStrikeEveryRowOnceAndLandAt1920Ms)
{
    auto field = Field("", 16);
    // 16 rows x 120 ms make a fall of 1920 ms. Progress grows with the square of time, so contact
    // k comes at 1920 x sqrt(k/17) and the contacts crowd together towards the floor.
    field->SetMillisecondsPerRow(120);
    // Eight of the sixteen bits are non-zero, hence bucket 8 below.
    const std::vector<int32_t> bits{1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0};
    field->Drop(bits, 42);
    int firstStrikeTick = 0;
    int landTick = 0;
    int goneTick = 0;
    // 140 ticks of 16 ms are 2240 ms, past the end of the 2040 ms linger. Each variable keeps the
    // first tick at which its event was seen.
    for (int tick = 1; tick <= 140; ++tick) {
        field->Step(16);
        if (firstStrikeTick == 0 && !strikes.empty()) firstStrikeTick = tick;
        if (landTick == 0 && !lands.empty()) landTick = tick;
        if (goneTick == 0 && field->BallsInFlight() == 0) goneTick = tick;
    }
    // The first contact at 1920 x sqrt(1/17) = 465.7 ms: the 30th tick (480 ms) is the first past it.
    EXPECT_EQ(firstStrikeTick, 30);
    std::vector<int32_t> rows(16);
    for (int32_t k = 0; k < 16; ++k)
        rows[static_cast<std::size_t>(k)] = k + 1;
    EXPECT_EQ(strikes, rows) << "contacts are 59 ms or more apart, each its own tick";
    ASSERT_EQ(lands.size(), 1U) << "landed once";
    EXPECT_EQ(landTick, 120) << "1920 / 16";
    EXPECT_EQ(lands[0].Bucket, 8);
    EXPECT_EQ(lands[0].Tag, 42U);
    EXPECT_EQ(goneTick, 128) << "lingers until 1920 + 120 = 2040 ms";
    EXPECT_TRUE(field->Splashes().empty()) << "a 144 ms splash is gone by tick 129";
}

TEST_F(PlinkoField, WithoutAPerRowTimeBallsFallAt16MsARowAndGoAsTheyLand)
{
    auto field = Field();
    // No per-row time is set, so the fall takes 8 x 16 = 128 ms and the landed ball does not
    // linger. All bits are zero, so it keeps left and ends in bucket 0.
    field->Drop(std::vector<int32_t>(8, 0), 7);
    for (int tick = 1; tick <= 7; ++tick)
        field->Step(16);
    EXPECT_TRUE(lands.empty()) << "112 of 128 ms";
    field->Step(16);
    ASSERT_EQ(lands.size(), 1U);
    EXPECT_EQ(lands[0].Bucket, 0);
    EXPECT_EQ(field->BallsInFlight(), 0) << "removed in the tick it lands";
    ASSERT_EQ(field->Splashes().size(), 1U);
    EXPECT_FLOAT_EQ(field->SplashLifeMs(), 19.2f);
    EXPECT_FLOAT_EQ(field->Splashes()[0].AgeMs, 16) << "aged in the tick that made it";
    // The splash was already 16 ms old after the landing tick. Three more make 19, just under its
    // life of 1.2 x 16 = 19.2 ms, and the next one takes it over.
    field->Step(3);
    EXPECT_EQ(field->Splashes().size(), 1U) << "19 of 19.2 ms";
    field->Step(1);
    EXPECT_TRUE(field->Splashes().empty());
}

TEST_F(PlinkoField, ALongTickRaisesOneStrikeWithTheNewestCount)
{
    auto field = Field();
    field->Drop(std::vector<int32_t>(8, 1), 1);
    // 100 of 128 ms: a = (100/128)² x 9 = 5.49, five rows passed at once.
    field->Step(100);
    EXPECT_EQ(strikes, std::vector<int32_t>{5});
    // A delta under 1 ms counts as 16: a = (116/128)² x 9 = 7.39.
    field->Step(0);
    EXPECT_EQ(strikes, (std::vector<int32_t>{5, 7}));
    EXPECT_TRUE(lands.empty());
    // 116 + 12 = 128 ms ends the fall. Here a reaches 9, but the strike names row 8, the last row
    // with pegs, and the landing comes in the same tick.
    field->Step(12);
    EXPECT_EQ(strikes, (std::vector<int32_t>{5, 7, 8}));
    ASSERT_EQ(lands.size(), 1U);
    EXPECT_EQ(lands[0].Bucket, 8);
}

TEST_F(PlinkoField, BitsBeyondTheRowsCountTowardsTheBucket)
{
    auto field = Field();
    // Two bits more than the board has rows, both non-zero, and the first eight all zero. The path
    // alone would end in bucket 0, so the 2 can only come from counting the whole list.
    const std::vector<int32_t> bits{0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    field->Drop(bits, 3);
    field->Step(200);
    ASSERT_EQ(lands.size(), 1U);
    EXPECT_EQ(lands[0].Bucket, 2) << "every non-zero bit, though the path follows only eight";
}

TEST_F(PlinkoField, RowsAreAtLeastOneAndOnlyAChangeClearsTheField)
{
    auto field = Field();
    field->SetRows(0);
    EXPECT_EQ(field->Rows(), 1);
    field->SetRows(-4);
    EXPECT_EQ(field->Rows(), 1);
    // A change from 1 row to 8, which clears the field, so it has to come before the ghosts, the
    // ball and the arming below.
    field->SetRows(8);
    // 16 ms is also the fallback fall time, but setting it makes a landed ball linger for one
    // row's time. Without this line the ball would be gone in the tick it lands.
    field->SetMillisecondsPerRow(16);
    const std::vector<std::vector<int32_t>> ghosts{std::vector<int32_t>(8, 1)};
    field->SetGhosts(ghosts);
    field->Drop(std::vector<int32_t>(8, 1), 1);
    field->Step(120);
    field->Step(10); // landed at 128 ms, lingering until 144
    // Arming comes after the drop because a drop disarms the field.
    field->Arm();
    ASSERT_EQ(field->Splashes().size(), 1U);
    // The same row count again must leave all four things in place: ball, splash, ghost and armed
    // state. Only the change to 12 below takes them away.
    field->SetRows(8);
    EXPECT_EQ(field->BallsInFlight(), 1);
    EXPECT_EQ(field->Splashes().size(), 1U);
    EXPECT_EQ(field->Ghosts().size(), 1U);
    EXPECT_TRUE(field->IsArmed());
    field->SetRows(12);
    EXPECT_EQ(field->BallsInFlight(), 0);
    EXPECT_TRUE(field->Splashes().empty());
    EXPECT_TRUE(field->Ghosts().empty());
    EXPECT_FALSE(field->IsArmed());
}

TEST_F(PlinkoField, GhostsKeepTheFirstSixOfTheRightLength)
{
    auto field = Field();
    std::vector<std::vector<int32_t>> paths;
    // Ten paths of the right length, with one of twelve entries slipped in after the second. If
    // that one used up a place, the kept paths would end at number 4 instead of 5.
    for (int32_t i = 0; i < 10; ++i) {
        std::vector<int32_t> path(8, 0);
        path[0] = i; // tells the paths apart
        paths.push_back(path);
        if (i == 1) paths.push_back(std::vector<int32_t>(12, 1)); // another board's path
    }
    field->SetGhosts(paths);
    ASSERT_EQ(field->Ghosts().size(), 6U);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(field->Ghosts()[i][0], static_cast<int32_t>(i))
            << "the wrong length neither shows nor counts";
    field->SetGhosts({});
    EXPECT_TRUE(field->Ghosts().empty());
}

TEST_F(PlinkoField, ADropDisarmsAndEmptyBitsStartNothing)
{
    auto field = Field();
    field->Arm();
    // An empty path is ignored as a whole: it starts no ball and also leaves the waiting one
    // armed.
    field->Drop({}, 1);
    EXPECT_TRUE(field->IsArmed());
    EXPECT_EQ(field->BallsInFlight(), 0);
    field->Drop(std::vector<int32_t>(8, 0), 1);
    EXPECT_FALSE(field->IsArmed());
    EXPECT_EQ(field->BallsInFlight(), 1);
    // Armed again with a ball still falling, so the clear has both to remove. With nothing left to
    // move, the timer must stop at once, not at its next tick.
    field->Arm();
    field->ClearBalls();
    EXPECT_FALSE(field->IsArmed());
    EXPECT_EQ(field->BallsInFlight(), 0);
    EXPECT_FALSE(field->TimerRunning());
}

TEST_F(PlinkoField, TheTimerRunsOnThePanelClockAndPausesWhenTheFieldIsStill)
{
    auto field = Field();
    field->Drop(std::vector<int32_t>(8, 1), 9);
    EXPECT_TRUE(field->TimerRunning());
    // The fall needs 128 ms, about eight updates. The bound of 20 keeps a timer that never runs
    // from hanging the test, and the loop stops at the landing.
    for (int i = 0; i < 20 && lands.empty(); ++i)
        panel.Update(now += 16);
    ASSERT_EQ(lands.size(), 1U);
    EXPECT_EQ(lands[0].Tag, 9U);
    // Further updates are needed because the pause comes at a tick that finds nothing to move,
    // after the ball and its splash have gone.
    for (int i = 0; i < 5; ++i)
        panel.Update(now += 16);
    EXPECT_EQ(field->BallsInFlight(), 0);
    EXPECT_FALSE(field->TimerRunning()) << "paused at the first tick with nothing to move";
    field->Drop(std::vector<int32_t>(8, 0), 10);
    EXPECT_TRUE(field->TimerRunning()) << "resumed by the next drop";
    for (int i = 0; i < 20 && lands.size() < 2; ++i)
        panel.Update(now += 16);
    ASSERT_EQ(lands.size(), 2U);
    EXPECT_EQ(lands[1].Bucket, 0);
}

TEST_F(PlinkoField, AResumedTimerDoesNotCountThePauseAsFallTime)
{
    auto field = Field();
    field->SetMillisecondsPerRow(100); // an 800 ms fall
    field->Drop(std::vector<int32_t>(8, 1), 1);
    // 800 ms are 50 updates of 16 ms, and the bound leaves some to spare.
    for (int i = 0; i < 70 && lands.empty(); ++i)
        panel.Update(now += 16);
    ASSERT_EQ(lands.size(), 1U);
    // 160 ms more outlast both the 100 ms linger and the 120 ms splash, so the field is still and
    // its timer paused before the idle spell starts.
    for (int i = 0; i < 10; ++i)
        panel.Update(now += 16);
    ASSERT_FALSE(field->TimerRunning());
    // Were these 5000 ms charged to the next ball, they would exceed its 800 ms fall and land it
    // on its first tick.
    panel.Update(now += 5000); // a long idle spell
    field->Drop(std::vector<int32_t>(8, 0), 2);
    panel.Update(now += 16);
    panel.Update(now += 16);
    EXPECT_EQ(lands.size(), 1U) << "the new ball starts at the top";
    ASSERT_EQ(field->BallsInFlight(), 1);
    // Two updates of 16 ms are the most the new ball may have aged.
    EXPECT_LE(field->Balls()[0].ElapsedMs, 32.0f);
}

TEST_F(PlinkoField, TicksKeepTheListsStorage)
{
    auto field = Field();
    field->SetMillisecondsPerRow(16);
    field->Drop(std::vector<int32_t>(8, 1), 1);
    field->Drop(std::vector<int32_t>(8, 0), 2);
    // The addresses are taken after both drops, since adding a ball may itself move the list. From
    // here on ticking and painting must not move either list, so the element may not build new
    // ones as balls land and leave.
    const auto* balls = field->Balls().data();
    const auto* splashes = field->Splashes().data();
    ASSERT_NE(splashes, nullptr) << "room for splashes is made before the first landing";
    // The balls land at 128 ms, the eighth tick, and linger until 144 ms, so twelve ticks cover
    // fall, landing, splash and removal.
    for (int tick = 0; tick < 12; ++tick) {
        (void)Platform::Testing::Record(*field); // trails fill as they are painted
        field->Step(16);
        if (field->BallsInFlight() > 0) {
            ASSERT_EQ(field->Balls().data(), balls) << "tick " << tick;
        }
        ASSERT_EQ(field->Splashes().data(), splashes) << "tick " << tick;
    }
    EXPECT_EQ(lands.size(), 2U);
}

TEST_F(PlinkoField, AClearFromALandingHandlerEndsTheTick)
{
    auto field = Field();
    // This handler empties the ball list while the tick is still walking it. The walk must stop
    // there, as going on would use entries that no longer exist.
    auto again = field->Landed.Subscribe([&field](int32_t, uint64_t) { field->ClearBalls(); });
    field->Drop(std::vector<int32_t>(8, 0), 1);
    field->Drop(std::vector<int32_t>(8, 1), 2);
    // 200 ms exceed the 128 ms fall of both balls, so each is due to land in this one tick. The
    // clear after the first landing is what keeps the second from being reported.
    field->Step(200);
    ASSERT_EQ(lands.size(), 1U) << "the later ball landed first (walked last to first) and cleared the other";
    EXPECT_EQ(lands[0].Tag, 2U);
    EXPECT_EQ(field->BallsInFlight(), 0);
}

TEST_F(PlinkoField, AnIdleFieldDrawsWellChutePegsAndTheWaitingBall)
{
    auto field = Field();
    DrawList idle = Platform::Testing::Record(*field);
    EXPECT_EQ(InColour(idle, DrawKind::Fill, kPeg).size(), 36U) << "1 + 2 + ... + 8 pegs";
    const auto dividers = InColour(idle, DrawKind::Stroke, kDivider);
    // Nine buckets of 20 px have eight walls between them, the first at x = 20. They start at 8 x
    // 20 = 160, below the last row of pegs.
    ASSERT_EQ(dividers.size(), 8U);
    EXPECT_FLOAT_EQ(dividers[0]->Path[0].P0.X, 20);
    EXPECT_FLOAT_EQ(dividers[0]->Path[0].P0.Y, 160) << "from n x dy to the floor";
    EXPECT_EQ(InColour(idle, DrawKind::Stroke, kFloor).size(), 3U) << "the floor and two chute strokes";
    EXPECT_TRUE(InColour(idle, DrawKind::Fill, kBall).empty());
    field->Arm();
    DrawList armed = Platform::Testing::Record(*field);
    const auto waiting = InColour(armed, DrawKind::Fill, kBall);
    ASSERT_EQ(waiting.size(), 1U);
    EXPECT_FLOAT_EQ(waiting[0]->Path[0].Radius, 6.8f) << "the style's 10 capped at 0.34 x pitch";
    // The centre lies one radius down, so the waiting ball just touches the top edge.
    EXPECT_FLOAT_EQ(waiting[0]->Path[0].P0.Y, 6.8f);
    const std::vector<std::vector<int32_t>> ghosts{std::vector<int32_t>(8, 0), std::vector<int32_t>(8, 1)};
    field->SetGhosts(ghosts);
    const auto lines = InColour(Platform::Testing::Record(*field), DrawKind::Stroke, kGhost);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]->Path.size(), 10U) << "from the chute through nine points";
    // Bucket 8 spans 160 to 180, and the line ends at its middle, 170.
    EXPECT_FLOAT_EQ(lines[1]->Path.back().P0.X, 170) << "all right ends over the last bucket";
}

TEST_F(PlinkoField, StyleChannelsSwitchLayersOff)
{
    // A zero ball radius, a zero peg radius or a zero width each leaves the whole drawing empty,
    // not just the layer it belongs to.
    EXPECT_TRUE(Platform::Testing::Record(*Field("no-ball-radius")).IsEmpty());
    EXPECT_TRUE(Platform::Testing::Record(*Field("no-peg-radius")).IsEmpty());
    EXPECT_TRUE(Platform::Testing::Record(*Field("empty")).IsEmpty());
    auto thin = Field("thin");
    thin->SetMillisecondsPerRow(16);
    thin->Drop(std::vector<int32_t>(8, 1), 1);
    // 120 + 10 = 130 ms is past the landing at 128 and short of the end of the linger at 144, so
    // both the ball and its splash exist when the field is painted.
    thin->Step(120);
    thin->Step(10);
    // Makes sure there is a splash to draw. Otherwise its missing stroke below would prove nothing
    // about the line width.
    ASSERT_EQ(thin->Splashes().size(), 1U);
    const DrawList list = Platform::Testing::Record(*thin);
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, kDivider).empty())
        << "no line width: no well, chute or splash";
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, kFloor).empty());
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, kSplash).empty());
    EXPECT_EQ(InColour(list, DrawKind::Fill, kPeg).size(), 36U);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kBall).size(), 1U) << "the landed ball lingers";
}

TEST_F(PlinkoField, TwoBallsKeepTheirOwnTrailsAndOnlyTheStrongerFlashShows)
{
    auto field = Field();
    field->Drop(std::vector<int32_t>(8, 1), 1);
    // Gives the first ball a lead of 26 ms, so that the two flash on different rows with different
    // strength. The loop then adds 8 x 1 + 53 = 61 ms to both.
    field->Step(26);
    field->Drop(std::vector<int32_t>(8, 0), 2);
    // The second ball: 61 ms, a = 2.044, flash 1 - 0.044/0.3 = 0.85 on peg (1, 0). The first: 87 ms,
    // a = 4.158, a weaker 0.47 on peg (3, 3).
    for (int i = 0; i < 9; ++i) {
        (void)Platform::Testing::Record(*field);
        field->Step(i < 8 ? 1 : 53);
    }
    const DrawList list = Platform::Testing::Record(*field);
    // A resting peg has a radius of 3, so the limit of 3.01 passes over it and finds the peg
    // swollen by a flash.
    std::vector<const DrawCommand*> swollen;
    for (const DrawCommand& c : list.Commands)
        if (c.Kind == DrawKind::Fill && !c.Path.empty() && c.Path[0].Verb == PathVerb::Arc &&
            c.Path[0].Radius > 3.01f)
            swollen.push_back(&c);
    ASSERT_EQ(swollen.size(), 1U);
    // The flash fades over the first 0.3 of progress after a contact. At 61 ms the strength is
    // about 0.85, which swells the peg from 3 to about 4.54.
    const float strength = 1 - (std::pow(61.0f / 128, 2.0f) * 9 - 2) / 0.3f;
    EXPECT_NEAR(swollen[0]->Path[0].Radius, (1 + 0.6f * strength) * 3, 1e-3);
    // Row 1 has two pegs set evenly about the centre line at 90, at 80 and 100. The all-left ball
    // strikes the one at 80.
    EXPECT_NEAR(swollen[0]->Path[0].P0.X, 90 - 0.5f * 20, 1e-3) << "row 1, column 0";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kPeg).size(), 35U) << "the flashing peg is drawn apart";
    // Ten paints of each ball since the second dropped: trails cap at seven and never mix.
    const auto trails = InColour(list, DrawKind::Stroke, kTrail);
    // Trails come out in drop order, so index 0 is the first ball, which keeps right of the centre
    // line at 90.
    ASSERT_EQ(trails.size(), 2U);
    EXPECT_EQ(trails[0]->Path.size(), 7U);
    EXPECT_EQ(trails[1]->Path.size(), 7U);
    EXPECT_GT(trails[0]->Path.back().P0.X, 90) << "the all-right ball";
    EXPECT_LT(trails[1]->Path.back().P0.X, 90) << "the all-left ball";
    EXPECT_FLOAT_EQ(trails[0]->State.LineWidth, 1.2f * 6.8f);
}

} // namespace
} // namespace Casino::Games::Plinko
