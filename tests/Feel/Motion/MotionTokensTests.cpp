/*
 * Follows MotionTokens from construction to usable durations: it puts probe elements under a host,
 * a panel update styles them, and their transition durations become the tokens. ResolveWhenReady
 * registers a callback for that moment. The cases change what comes first, the sheet, the layout
 * or the tokens, and count how often the callback runs. Missing classes are followed through the
 * captured log. Time moves when a test calls At, so resolving can be pinned to a single update.
 */
#include "Feel/Motion/MotionTokens.h"

#include "MotionTestKit.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

namespace Casino::Client::Feel {
namespace {

using MotionTest::PanelWorld;

// Missing classes are reported once across instances, so that memory outlives a single
// MotionTokens. Resetting it on both sides keeps one test's report from silencing the next. Tokens
// are locals of the test bodies and therefore die before the panel that holds their host.
class MotionTokensTest : public ::testing::Test
{
protected:
    void SetUp() override { MotionTokens::ResetForTests(); }
    void TearDown() override { MotionTokens::ResetForTests(); }

    PanelWorld world;
    Platform::LogCapture log;
};

TEST_F(MotionTokensTest, ANullHostIsAnArgumentError)
{
    // Caught by hand because the parameter name has to be read from the exception, not just its
    // type.
    try {
        MotionTokens tokens(nullptr);
        FAIL() << "no exception";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "host");
    }
}

TEST_F(MotionTokensTest, AddsEightIgnoredProbesInTokenOrder)
{
    auto host = world.Add(world.Root());
    auto other = world.Add(*host, "kept");
    MotionTokens tokens(host.get());

    // The child added beforehand stays at index 0, so the probe of token i sits at 1 + i.
    ASSERT_EQ(host->ChildCount(), 1 + MotionTokens::TokenCount);
    for (std::size_t i = 0; i < MotionTokens::TokenCount; ++i) {
        const Platform::Ui::Element* probe = host->ChildAt(1 + i);
        EXPECT_EQ(probe->Classes(),
                  (std::vector<std::string>{"timing", std::string(MotionTokens::ProbeClasses[i])}));
        // Probes exist to be measured and must not take pointer input from the host's real
        // content.
        EXPECT_EQ(probe->Picking(), Platform::Ui::PickingMode::Ignore);
        EXPECT_EQ(tokens.Probe(MotionTokens::ProbeClasses[i]), probe);
    }
    EXPECT_EQ(tokens.Probe("timing--other"), nullptr);
}

TEST_F(MotionTokensTest, EachTokenReadsItsOwnProbeInMilliseconds)
{
    world.UseSheet(MotionTest::kTimingSheet);
    MotionTokens tokens(&world.Root());
    EXPECT_FALSE(tokens.IsResolved());
    EXPECT_EQ(tokens.RevealMs(), 0.0f) << "nothing before the sheets reach the probes";

    int runs = 0;
    // Registering is not enough to resolve, even with the sheet already there: the probes have no
    // computed style until the panel updates.
    tokens.ResolveWhenReady([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    world.At(0);
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(tokens.IsResolved());

    struct Row
    {
        float Read;
        float Expected;
        const char* Name;
    };
    const Row rows[] = {
        {tokens.InstantMs(), MotionTest::kInstantMs, "instant"},
        {tokens.FastMs(), MotionTest::kFastMs, "fast"},
        {tokens.NormalMs(), MotionTest::kNormalMs, "normal"},
        {tokens.SlowMs(), MotionTest::kSlowMs, "slow (given in seconds)"},
        {tokens.RevealMs(), MotionTest::kRevealMs, "reveal"},
        {tokens.CelebrateMs(), MotionTest::kCelebrateMs, "celebrate"},
        {tokens.SpringMs(), MotionTest::kSpringMs, "spring"},
        {tokens.SpringSlowMs(), MotionTest::kSpringSlowMs, "spring-slow"},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(row.Read, row.Expected) << row.Name;
    // The sheet has a class for each of the eight probes, so nothing may be reported as missing.
    EXPECT_FALSE(log.Contains("[feel]"));
}

TEST_F(MotionTokensTest, OnceResolvedTheCallbackRunsAtOnceAndLayoutNeverRerunsIt)
{
    world.UseSheet(MotionTest::kTimingSheet);
    MotionTokens tokens(&world.Root());
    int first = 0;
    tokens.ResolveWhenReady([&] { ++first; });
    world.At(0);
    ASSERT_EQ(first, 1);

    int second = 0;
    tokens.ResolveWhenReady([&] { ++second; });
    EXPECT_EQ(second, 1) << "already resolved: runs during the call";

    // The new size makes the next update lay the root out again. A listener still attached after
    // resolving would run here and raise one of the counts.
    world.panel.SetSize({300, 500});
    world.At(16);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(MotionTokensTest, WaitsForTheSheetsAndRunsOnlyTheLatestCallback)
{
    MotionTokens tokens(&world.Root());
    int replaced = 0;
    int latest = 0;
    tokens.ResolveWhenReady([&] { ++replaced; });
    // This update lays the host out with no timing class to read, so the tokens stay unresolved
    // and go on waiting.
    world.At(0);
    EXPECT_FALSE(tokens.IsResolved());
    // A second call replaces the waiting callback instead of queueing behind it, so the first one
    // is dropped without having run.
    tokens.ResolveWhenReady([&] { ++latest; });

    world.UseSheet(MotionTest::kTimingSheet);
    world.panel.SetSize({390, 700}); // a layout change after the sheet arrived
    world.At(16);
    EXPECT_TRUE(tokens.IsResolved());
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(latest, 1);
    world.panel.SetSize({400, 800});
    world.At(32);
    EXPECT_EQ(latest, 1) << "stops listening after the first success";
}

TEST_F(MotionTokensTest, AHostLaidOutLongAgoResolvesOnceItsProbesAreStyled)
{
    world.UseSheet(MotionTest::kTimingSheet);
    world.At(0);
    MotionTokens tokens(&world.Root());
    int runs = 0;
    tokens.ResolveWhenReady([&] { ++runs; });
    world.At(16); // the root keeps its size: no layout change, but the probes get styled
    world.At(32); // read on the host's next tick, outside the style pass
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(tokens.RevealMs(), MotionTest::kRevealMs);
    // One more update shows that the path through the host's tick also ends after its first
    // success.
    world.At(48);
    EXPECT_EQ(runs, 1);
}

TEST_F(MotionTokensTest, SpringsSettleInTheSpringTokens)
{
    world.UseSheet(MotionTest::kTimingSheet);
    MotionTokens tokens(&world.Root());
    // With SpringMs still 0 the spring gets no frequency, so its first step goes straight to the
    // target. Code that asks too early gets a jump, not a failure.
    EXPECT_EQ(tokens.NewSpring(4).Omega(), 0.0f) << "unresolved tokens give a jumping spring";
    tokens.ResolveWhenReady([] {});
    world.At(0);

    const Spring spring = tokens.NewSpring(4);
    // Dividing by 1000 turns the token into seconds. With a settle constant of 6.64, 300 ms gives
    // about 22.1 and the slow spring's 600 ms half of that.
    EXPECT_NEAR(spring.Omega(), Spring::SettleConstant / (MotionTest::kSpringMs / 1000), 1e-4);
    EXPECT_EQ(spring.Value(), 4.0f);
    EXPECT_TRUE(spring.AtRest());
    EXPECT_NEAR(tokens.NewSlowSpring().Omega(), Spring::SettleConstant / (MotionTest::kSpringSlowMs / 1000),
                1e-4);
}

TEST_F(MotionTokensTest, AMissingRevealClassIsReportedOnceAndNeverResolves)
{
    // Fast is present and reveal is not. Reveal is the gate: until it has a duration no token is
    // stored, not even one whose class was found.
    world.UseSheet(".timing--fast { transition-duration: 100ms; }");
    // Both instances share a host and miss the same class, yet the log may hold a single report
    // between them.
    MotionTokens first(&world.Root());
    MotionTokens second(&world.Root());
    int runs = 0;
    first.ResolveWhenReady([&] { ++runs; });
    second.ResolveWhenReady([&] { ++runs; });
    for (int i = 0; i < 4; ++i) {
        // The width goes 400, 390, 380, 370, so the later rounds bring a real layout change and
        // another chance to resolve. Repeated attempts must neither succeed nor repeat the report.
        world.panel.SetSize({400.0f - 10.0f * static_cast<float>(i), 800});
        world.At(16 * i);
    }
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(first.IsResolved());
    EXPECT_EQ(first.FastMs(), 0.0f) << "nothing is stored before the reveal resolves";
    EXPECT_EQ(log.Count("[feel] timing class missing: timing--reveal"), 1u);
}

TEST_F(MotionTokensTest, AMissingOtherClassLeavesItsTokenAtZeroAndIsReportedOnce)
{
    // Reveal is there, so the tokens do resolve; the classes left out just keep their tokens at 0.
    world.UseSheet(R"(
        .timing--fast { transition-duration: 100ms; }
        .timing--reveal { transition-duration: 500ms; }
    )");
    // The second round builds new tokens on the same root, at 32 and 48 ms. The root keeps its
    // size by then, so the probes are styled in one update and read in the next, and classes
    // reported in round one must stay quiet.
    for (int i = 0; i < 2; ++i) {
        MotionTokens tokens(&world.Root());
        tokens.ResolveWhenReady([] {});
        world.At(32 * i);
        world.At(32 * i + 16);
        ASSERT_TRUE(tokens.IsResolved());
        EXPECT_EQ(tokens.FastMs(), 100.0f);
        EXPECT_EQ(tokens.SlowMs(), 0.0f);
    }
    EXPECT_EQ(log.Count("[feel] timing class missing: timing--slow"), 1u);
    EXPECT_EQ(log.Count("[feel] timing class missing: timing--celebrate"), 1u);
    EXPECT_FALSE(log.Contains("timing--fast "));
}

TEST_F(MotionTokensTest, TokensGoneBeforeTheSheetsArriveLeaveNoListenerBehind)
{
    {
        // The scope ends with the callback still waiting. The sheet and the resize after it are
        // just what would have set it off, so a listener left on the host would reach destroyed
        // tokens and fail the test.
        MotionTokens tokens(&world.Root());
        tokens.ResolveWhenReady([] { FAIL() << "ran after its tokens were destroyed"; });
        world.At(0);
    }
    world.UseSheet(MotionTest::kTimingSheet);
    world.panel.SetSize({200, 200});
    world.At(16);
    EXPECT_EQ(world.Root().ChildCount(), MotionTokens::TokenCount) << "the probes stay with their host";
}

TEST_F(MotionTokensTest, TheShippedSheetGivesEveryTokenAPositiveDuration)
{
    const std::string css = MotionTest::AssetText("UI/Feel/Motion.css");
    ASSERT_FALSE(css.empty());
    world.UseSheet(css, "Motion.css");
    MotionTokens tokens(&world.Root());
    tokens.ResolveWhenReady([] {});
    world.At(0);
    ASSERT_TRUE(tokens.IsResolved());
    // The coin shower polls every instant and needs it above 0; the ladder's holds grow.
    EXPECT_GT(tokens.InstantMs(), 0.0f);
    // As instant is above 0, this strict chain also proves fast, normal, slow and celebrate
    // positive. Reveal and the two springs stand outside it and need their own checks.
    EXPECT_LT(tokens.InstantMs(), tokens.FastMs());
    EXPECT_LT(tokens.FastMs(), tokens.NormalMs());
    EXPECT_LT(tokens.NormalMs(), tokens.SlowMs());
    EXPECT_LT(tokens.SlowMs(), tokens.CelebrateMs());
    EXPECT_GT(tokens.RevealMs(), 0.0f);
    EXPECT_GT(tokens.SpringMs(), 0.0f);
    EXPECT_GT(tokens.SpringSlowMs(), tokens.SpringMs());
    EXPECT_FALSE(log.Contains("[feel]"));
    EXPECT_FALSE(log.Contains("Motion.css")) << "the sheet parses cleanly";
}

} // namespace
} // namespace Casino::Client::Feel
