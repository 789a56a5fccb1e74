/*
 * Fires celebrations and checks what each heat tier sets off: classes on the readout and the wash,
 * sounds, a haptic and a burst of sparks. Fire lights, plays and throws at once; the classes end
 * after the tier's hold time, and the sparks remove themselves one normal duration later. The hold
 * times come from the motion tokens, so these must have resolved before Fire, or the hold is 0 and
 * no sparks are thrown. Recorders catch the sounds and haptics, and time passes only when a test
 * moves the world's clock.
 */
#include "Feel/Motion/CelebrationLadder.h"

#include "Feel/Motion/MultiplierHeat.h"
#include "MotionTestKit.h"
#include "Platform/Core/ArgumentException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::Element;

// The readout and the spark layer differ in width, so a test can tell which of them the sparks'
// reach was taken from. The sparks have no transition here and resolve to their landing place as
// soon as they are sent off.
constexpr std::string_view kLayoutSheet = R"(
.readout { position: absolute; left: 20px; top: 20px; width: 100px; height: 40px; }
.sparks { position: absolute; left: 0; top: 0; width: 200px; height: 300px; }
.wash { position: absolute; left: 0; top: 0; width: 400px; height: 800px; }
.spark { position: absolute; width: 4px; height: 4px; }
)";
constexpr float kReadoutWidth = 100;
constexpr float kSparkLayerWidth = 200;

class CelebrationLadderTest : public ::testing::Test
{
protected:
    // The timing sheet is loaded before the tokens are asked to resolve. The callback is empty
    // because only the resolving matters, and the tick at 0 gives it a frame to happen in before a
    // test reads a hold time.
    CelebrationLadderTest()
    {
        world.UseSheet(MotionTest::kTimingSheet);
        world.UseSheet(kLayoutSheet, "layout.css");
        motion = std::make_shared<MotionTokens>(&world.Root());
        sparks = world.Add(world.Root(), "sparks");
        wash = world.Add(world.Root(), "wash");
        readout = world.Add(world.Root(), "readout mult");
        motion->ResolveWhenReady([] {});
        world.At(0);
    }

    // The pointers don't own the sparks, so use them before the sparks have removed themselves.
    [[nodiscard]] std::vector<Element*> Sparks() const { return sparks->QueryByClass("spark"); }
    // The first frame styles the sparks where they start, the second sends them off.
    void SendOff()
    {
        world.Advance(16);
        world.Advance(16);
    }

    // Declared first, so the recorders are in place before the other members are built and are
    // destroyed after them.
    MotionTest::FeelRecorders recorders;
    MotionTest::PanelWorld world;
    std::shared_ptr<MotionTokens> motion;
    std::shared_ptr<Element> sparks;
    std::shared_ptr<Element> wash;
    std::shared_ptr<Element> readout;
};

// The two layers may be null, but the tokens may not. The exception is caught by hand to read
// which parameter it names.
TEST_F(CelebrationLadderTest, MotionIsRequired)
{
    try {
        CelebrationLadder ladder(sparks.get(), wash.get(), nullptr);
        FAIL() << "no exception";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "motion");
    }
}

TEST_F(CelebrationLadderTest, HoldTimesClimbWithTheTier)
{
    const CelebrationLadder ladder(nullptr, nullptr, motion);
    EXPECT_EQ(ladder.HoldMs(HeatTier::Low), MotionTest::kFastMs);
    EXPECT_EQ(ladder.HoldMs(HeatTier::Mid), MotionTest::kNormalMs);
    EXPECT_EQ(ladder.HoldMs(HeatTier::High), MotionTest::kSlowMs);
    EXPECT_EQ(ladder.HoldMs(HeatTier::Max), MotionTest::kCelebrateMs);
    // A value outside the known tiers falls back to the shortest hold and does not throw.
    EXPECT_EQ(ladder.HoldMs(static_cast<HeatTier>(12)), MotionTest::kFastMs) << "unknown tiers hold as Low";
}

struct TierCase
{
    HeatTier Tier;
    int Sparks;
    const char* WashClass; // null: no wash
    // Clip name and volume, in the order the sounds are played; the test compares them by index
    // and looks for the name inside the recorded clip.
    std::vector<std::pair<std::string, float>> Sounds;
    MotionTest::FeelRecorders::Pulse Haptic;
};

// The tiers run one after another on the same elements, so each pass has to play its celebration
// to the very end before the next one starts.
TEST_F(CelebrationLadderTest, EachTierLightsWashesSoundsAndThrowsItsSparks)
{
    const std::vector<TierCase> cases = {
        {HeatTier::Low, 0, nullptr, {{"win-small", 0.45f}}, {1, 1}},
        {HeatTier::Mid, 18, "is-wash-mid", {{"win-chime", 0.7f}, {"coin-shimmer", 0.4f}}, {2, 1}},
        {HeatTier::High, 44, "is-wash-high", {{"win-chime", 0.9f}, {"coin-shower", 0.65f}}, {3, 2}},
        {HeatTier::Max, 96, "is-wash-max", {{"win-big", 1.0f}, {"coin-shower", 0.9f}}, {3, 4}},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(std::string(HeatTierName(c.Tier)));
        // The recorders outlive each pass; without clearing, the counts below would include the
        // tiers before.
        recorders.backend->Shots.clear();
        recorders.haptics.clear();
        CelebrationLadder ladder(sparks.get(), wash.get(), motion, 7);
        const auto hold = static_cast<int64_t>(ladder.HoldMs(c.Tier));
        const int64_t start = world.nowMs;

        ladder.Fire(c.Tier, readout.get());

        EXPECT_TRUE(readout->HasClass(MultiplierHeat::ClassOf(c.Tier)));
        EXPECT_TRUE(readout->HasClass("is-celebrating"));
        // Low has no wash class, so its wash must stay unlit although the ladder was given one.
        EXPECT_EQ(wash->HasClass("is-washing"), c.WashClass != nullptr);
        if (c.WashClass) {
            EXPECT_TRUE(wash->HasClass(c.WashClass));
        }
        EXPECT_EQ(static_cast<int>(Sparks().size()), c.Sparks);

        ASSERT_EQ(recorders.backend->Shots.size(), c.Sounds.size());
        for (std::size_t i = 0; i < c.Sounds.size(); ++i) {
            EXPECT_NE(recorders.backend->Shots[i].Clip.find(c.Sounds[i].first), std::string::npos)
                << recorders.backend->Shots[i].Clip;
            EXPECT_FLOAT_EQ(recorders.backend->Shots[i].Volume, c.Sounds[i].second);
        }
        ASSERT_EQ(recorders.haptics.size(), 1u);
        EXPECT_EQ(recorders.haptics[0].Strength, c.Haptic.Strength);
        EXPECT_EQ(recorders.haptics[0].Pulses, c.Haptic.Pulses);

        // One millisecond before the end and the end itself are both checked, so a hold that is
        // off by a single millisecond either way fails.
        world.At(start + hold - 1);
        EXPECT_TRUE(readout->HasClass("is-celebrating")) << "held for the whole hold time";
        EXPECT_EQ(wash->HasClass("is-washing"), c.WashClass != nullptr);

        world.At(start + hold);
        EXPECT_FALSE(readout->HasClass("is-celebrating"));
        EXPECT_TRUE(readout->HasClass(MultiplierHeat::ClassOf(c.Tier))) << "the heat stays";
        EXPECT_FALSE(wash->HasClass("is-washing"));
        if (c.WashClass) {
            EXPECT_FALSE(wash->HasClass(c.WashClass));
        }
        EXPECT_EQ(static_cast<int>(Sparks().size()), c.Sparks)
            << "sparks outlive the hold by the normal time";

        world.At(start + hold + static_cast<int64_t>(MotionTest::kNormalMs));
        EXPECT_TRUE(Sparks().empty()) << "every spark removes itself";
    }
}

// Spark i flies in direction i x 360 / 44, about 8.2 degrees apart, with a little random turn, and
// lands at a random distance within the reach.
TEST_F(CelebrationLadderTest, SparksSpreadRoundTheCircleWithinTheirReach)
{
    CelebrationLadder ladder(sparks.get(), nullptr, motion, 42);
    ladder.Fire(HeatTier::High, readout.get());
    const auto thrown = Sparks();
    ASSERT_EQ(thrown.size(), 44u);
    for (const Element* spark : thrown) {
        EXPECT_TRUE(spark->HasClass("spark--high"));
        EXPECT_FALSE(spark->HasClass("is-spent")) << "sent off on the next tick, not at once";
        EXPECT_EQ(spark->Picking(), Platform::Ui::PickingMode::Ignore);
    }
    // Styled where they start in the first frame, sent off in the second.
    world.Advance(16);
    for (const Element* spark : thrown)
        EXPECT_FALSE(spark->HasClass("is-spent")) << "not before it was styled where it starts";
    world.Advance(16);

    // High reaches 1.3 times the readout's width, here 130, and no spark may land nearer than 0.55
    // of that, 71.5.
    const double reach = 1.3 * kReadoutWidth;
    const double step = 2 * std::numbers::pi / 44;
    for (std::size_t i = 0; i < thrown.size(); ++i) {
        EXPECT_TRUE(thrown[i]->HasClass("is-spent"));
        const auto move = thrown[i]->Resolved().Translate();
        const double distance = std::hypot(move.X, move.Y);
        EXPECT_GE(distance, 0.55 * reach - 1e-3) << i;
        EXPECT_LE(distance, reach + 1e-3) << i;
        double off = std::atan2(move.Y, move.X) - static_cast<double>(i) * step;
        // The measured angle lies between -180 and 180 degrees while the planned one runs up to
        // 360, so the difference has to be wrapped. Spark 40 is planned at about 327 and measured
        // at about -33; the difference of -360 becomes 0.
        off = std::remainder(off, 2 * std::numbers::pi);
        // With a turn of at most a quarter step each way, neighbours stay at least half a step
        // apart and no large gap opens in the circle.
        EXPECT_LE(std::fabs(off), step / 4 + 1e-6)
            << "jittered by at most half a step either way, spark " << i;
    }
}

// A celebration comes from a server event, between frames, and a frame runs its due items before
// it styles: a spark sent off in its first frame would be styled where it lands, spent, with no
// flight at all. Under the sheet's transitions every spark must be seen on its way out.
TEST_F(CelebrationLadderTest, SparksFiredBetweenFramesFlyOutUnderTheirTransitions)
{
    world.UseSheet(".spark { transition: translate 200ms linear, opacity 200ms linear; } .spark.is-spent { "
                   "opacity: 0; }",
                   "flight.css");
    CelebrationLadder ladder(sparks.get(), nullptr, motion, 7);
    ladder.Fire(HeatTier::Mid, readout.get());
    const auto thrown = Sparks();
    ASSERT_FALSE(thrown.empty());
    // Five frames are 80 ms. The sparks leave on the second frame, so roughly a quarter of their
    // 200 ms flight is over: long enough to have moved, too short to have landed.
    for (int frame = 0; frame < 5; ++frame)
        world.Advance(16);
    for (const Element* spark : thrown) {
        const auto style = spark->Resolved();
        const float travelled = std::hypot(style.Translate().X, style.Translate().Y);
        EXPECT_TRUE(spark->HasClass("is-spent"));
        // An opacity strictly between the two ends shows that the transition is running, neither
        // still to start nor already finished.
        EXPECT_GT(style.Opacity(), 0.05f) << "still fading, not gone at once";
        EXPECT_LT(style.Opacity(), 0.95f) << "on its way";
        EXPECT_GT(travelled, 0.5f) << "on its way";
        EXPECT_LT(travelled, 0.95f * 0.8f * kReadoutWidth) << "not landed at once";
    }
}

TEST_F(CelebrationLadderTest, WithoutAReadoutTheSparksAreSizedByTheirLayer)
{
    CelebrationLadder ladder(sparks.get(), wash.get(), motion, 3);
    ladder.Fire(HeatTier::Max, nullptr);
    SendOff();
    const auto thrown = Sparks();
    ASSERT_EQ(thrown.size(), 96u);
    // With no readout the layer's width of 200 is used, giving a reach of 420. Even the shortest
    // throw, 0.55 x 420 = 231, goes beyond the 210 that a readout 100 wide would allow, so the two
    // cases can't be confused.
    const double reach = 2.1 * kSparkLayerWidth;
    double farthest = 0;
    for (const Element* spark : thrown) {
        const auto move = spark->Resolved().Translate();
        farthest = std::max(farthest, std::hypot(static_cast<double>(move.X), static_cast<double>(move.Y)));
        EXPECT_GE(std::hypot(move.X, move.Y), 0.55 * reach - 1e-3);
    }
    EXPECT_LE(farthest, reach + 1e-3);
    EXPECT_GT(farthest, 2.1 * kReadoutWidth) << "reach follows the layer, not a readout";
    EXPECT_TRUE(wash->HasClass("is-wash-max"));
}

// Each layout builds a new ladder, because the random sequence starts from the seed given to the
// constructor and a second Fire on the same ladder would continue it.
TEST_F(CelebrationLadderTest, TheSameSeedThrowsTheSameSparks)
{
    const auto layout = [&](uint64_t seed) {
        CelebrationLadder ladder(sparks.get(), nullptr, motion, seed);
        ladder.Fire(HeatTier::Mid, readout.get());
        SendOff();
        std::vector<std::pair<float, float>> moves;
        for (const Element* spark : Sparks())
            moves.emplace_back(spark->Resolved().Translate().X, spark->Resolved().Translate().Y);
        // Runs after the moves are read and lets these sparks remove themselves, so the next
        // layout collects only its own.
        world.Advance(5000);
        return moves;
    };
    const auto first = layout(99);
    EXPECT_EQ(first.size(), 18u);
    EXPECT_EQ(layout(99), first);
    EXPECT_NE(layout(100), first);
}

// The recorders are not cleared between the two ladders, so the haptics count goes from 1 to 2.
TEST_F(CelebrationLadderTest, MissingLayersAndUnresolvedTokensSkipTheirParts)
{
    MotionTest::PanelWorld bare; // no sheets: the tokens never resolve, every hold is 0
    auto tokens = std::make_shared<MotionTokens>(&bare.Root());
    auto layer = bare.Add(bare.Root());
    auto target = bare.Add(bare.Root());
    bare.At(0);
    CelebrationLadder unresolved(layer.get(), nullptr, tokens, 1);
    unresolved.Fire(HeatTier::Max, target.get());
    EXPECT_TRUE(layer->Children().size() == 0) << "no hold, no sparks";
    EXPECT_TRUE(target->HasClass("is-celebrating"));
    bare.At(16);
    EXPECT_FALSE(target->HasClass("is-celebrating")) << "a zero hold ends on the next tick";
    EXPECT_EQ(recorders.haptics.size(), 1u) << "sound and haptics still play";

    // These tokens have resolved, but there is no layer and no readout: nothing can light up, and
    // the haptic must still play.
    CelebrationLadder noLayers(nullptr, nullptr, motion, 1);
    noLayers.Fire(HeatTier::Max, nullptr);
    EXPECT_EQ(recorders.haptics.size(), 2u);
}

// The elements are taken out of the tree and their last references in the fixture are dropped
// while the send-off and the end of the celebration are still pending. The long advance makes that
// work come due with both layers gone.
TEST_F(CelebrationLadderTest, LayersGoneBeforeTheCelebrationEndsAreLeftAlone)
{
    CelebrationLadder ladder(sparks.get(), wash.get(), motion, 5);
    ladder.Fire(HeatTier::High, readout.get());
    world.Root().Remove(*sparks);
    world.Root().Remove(*wash);
    sparks.reset();
    wash.reset();
    world.Advance(5000);
    ladder.Fire(HeatTier::High, readout.get()); // the layers are gone: only the readout lights
    EXPECT_TRUE(readout->HasClass("is-celebrating"));
}

} // namespace
} // namespace Casino::Client::Feel
