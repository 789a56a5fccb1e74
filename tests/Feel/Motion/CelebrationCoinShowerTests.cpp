/*
 * Runs a coin shower inside a simulated panel and checks when it starts, how many coins it throws,
 * how they fall and when it ends. Install puts a layer on top of the screen; once the timing
 * tokens have resolved, the shower is attached to that layer and watches the washes and readouts
 * it finds. It polls their classes, so a class change has no effect until the clock has moved on
 * by a poll. The clock moves only through the world's At and Advance, which is why the tests
 * change a class, advance, and only then count coins.
 */
#include "Feel/Motion/CoinElement.h"
#include "Feel/Motion/CoinShower.h"

#include "MotionTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::Element;

// The fixed 400 by 800 screen is what the expected offsets are worked out from. The coins have no
// transition here, so a coin that is let go resolves to its landing place at once.
constexpr std::string_view kScreenSheet = R"(
.screen { position: absolute; left: 0; top: 0; width: 400px; height: 800px; }
.coin-shower { position: absolute; left: 0; top: 0; width: 100%; height: 100%; }
.coin { width: 20px; height: 20px; }
)";
constexpr float kScreenWidth = 400;
constexpr float kScreenHeight = 800;
// One step of this length is enough for the shower to look at its elements again.
constexpr int64_t kPollMs = static_cast<int64_t>(MotionTest::kInstantMs);

class CoinShowerTest : public ::testing::Test
{
protected:
    // The wash and the readout are in the tree before Install runs, so the first scan finds them
    // both.
    CoinShowerTest()
    {
        world.UseSheet(MotionTest::kTimingSheet);
        world.UseSheet(kScreenSheet, "screen.css");
        screen = world.Add(world.Root(), "screen");
        wash = world.Add(*screen, "crash__wash");
        readout = world.Add(*screen, "mult");
    }

    // The seed is fixed to make the runs repeatable. The first tick resolves the tokens and
    // creates the shower; the extra interval lets it poll while nothing is lit, before a test adds
    // a class.
    void InstallAndSettle()
    {
        CoinShower::Install(&world.Root(), screen.get(), 11);
        world.At(0);
        world.Advance(kPollMs);
    }
    [[nodiscard]] Element* Layer() const
    {
        for (const auto& child : screen->Children())
            if (child->HasClass("coin-shower")) return child.get();
        return nullptr;
    }
    [[nodiscard]] std::size_t Coins() const
    {
        return Layer() ? Layer()->QueryExact<CoinElement>().size() : 0;
    }
    // Null both without a layer and while the layer still waits for its tokens.
    [[nodiscard]] CoinShower* Shower() const { return Layer() ? CoinShower::Of(*Layer()) : nullptr; }
    void Poll() { world.Advance(kPollMs); }

    MotionTest::PanelWorld world;
    std::shared_ptr<Element> screen;
    std::shared_ptr<Element> wash;
    std::shared_ptr<Element> readout;
};

// A second Install on the same screen must find the existing layer and add no other, or each
// celebration would rain twice.
TEST_F(CoinShowerTest, InstallsOneLayerPerScreenAndNothingWithoutRoots)
{
    CoinShower::Install(nullptr, screen.get());
    CoinShower::Install(&world.Root(), nullptr);
    EXPECT_EQ(Layer(), nullptr);

    CoinShower::Install(&world.Root(), screen.get(), 1);
    CoinShower::Install(&world.Root(), screen.get(), 2);
    int layers = 0;
    for (const auto& child : screen->Children())
        layers += child->HasClass("coin-shower") ? 1 : 0;
    EXPECT_EQ(layers, 1);
    ASSERT_NE(Layer(), nullptr);
    EXPECT_EQ(screen->Children().back().get(), Layer()) << "the layer goes on top";
    EXPECT_EQ(Layer()->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(Shower(), nullptr) << "the shower waits for its tokens";
    world.At(0);
    EXPECT_NE(Shower(), nullptr);
}

TEST_F(CoinShowerTest, TokensWithoutCelebrateOrInstantTimeNeverStartAShower)
{
    // Each sheet zeroes one of the two durations and is loaded after the timing sheet, so it wins.
    // The wash is lit from the start, so a shower that did start would have something to fire on.
    for (const std::string_view zeroed : {".timing--celebrate { transition-duration: 0ms; }",
                                          ".timing--instant { transition-duration: 0ms; }"}) {
        MotionTest::PanelWorld other;
        other.UseSheet(MotionTest::kTimingSheet);
        other.UseSheet(zeroed, "zeroed.css");
        other.UseSheet(kScreenSheet, "screen.css");
        auto otherScreen = other.Add(other.Root(), "screen");
        auto otherWash = other.Add(*otherScreen, "game__wash is-wash-max");
        CoinShower::Install(&other.Root(), otherScreen.get(), 1);
        other.At(0);
        other.At(100);
        Element* layer = otherScreen->Children().back().get();
        ASSERT_TRUE(layer->HasClass("coin-shower"));
        EXPECT_EQ(CoinShower::Of(*layer), nullptr) << zeroed;
        EXPECT_EQ(layer->ChildCount(), 0u) << zeroed;
    }
}

// A shower fires when a poll sees an element go from unlit to lit. The element can fire again only
// after a poll has seen it unlit.
TEST_F(CoinShowerTest, ALongWashMakesOneShowerUntilItsClassIsSeenGone)
{
    InstallAndSettle();
    ASSERT_NE(Shower(), nullptr);
    EXPECT_EQ(Shower()->WatchedCount(), 2u) << "the wash and the readout";

    wash->AddClass("is-wash-high");
    Poll();
    EXPECT_EQ(Coins(), 26u);
    EXPECT_TRUE(Shower()->IsBusy());

    world.Advance(5000); // coins fallen and gone, busy over, class still on
    EXPECT_EQ(Coins(), 0u);
    EXPECT_FALSE(Shower()->IsBusy());
    Poll();
    EXPECT_EQ(Coins(), 0u) << "one shower per celebration, however long its class stays";

    wash->RemoveClass("is-wash-high");
    // This poll is needed: if the class were removed and added back between two polls, the shower
    // would see no change and no coins would fall.
    Poll();
    wash->AddClass("is-wash-high");
    Poll();
    EXPECT_EQ(Coins(), 26u) << "seen gone, then back: a second shower";
}

TEST_F(CoinShowerTest, TheReadoutsTierPicksTheCoinCountAndLowRainsNothing)
{
    struct Row
    {
        const char* Heat;
        std::size_t Coins;
    };
    const Row rows[] = {{"mult--low", 0}, {"mult--mid", 12}, {"mult--high", 26}, {"mult--max", 54}};
    InstallAndSettle();
    for (const Row& row : rows) {
        readout->AddClass(row.Heat);
        readout->AddClass("is-celebrating");
        Poll();
        EXPECT_EQ(Coins(), row.Coins) << row.Heat;
        // Adding 6 skips "mult--", so "mult--mid" must give coins of class "coin--mid".
        for (const auto* coin : Layer()->QueryExact<CoinElement>())
            EXPECT_TRUE(coin->HasClass(std::string("coin--") + (row.Heat + 6))) << row.Heat;
        readout->RemoveClass("is-celebrating");
        readout->RemoveClass(row.Heat);
        // Lets the coins fall and be removed, and lets polls see the readout unlit, so the next
        // tier starts afresh.
        world.Advance(5000);
    }
}

// The heat class only says which tier applies; it takes is-celebrating to start a shower.
TEST_F(CoinShowerTest, AHeatClassWithoutACelebrationRainsNothing)
{
    InstallAndSettle();
    readout->AddClass("mult--max");
    Poll();
    EXPECT_EQ(Coins(), 0u);
}

TEST_F(CoinShowerTest, ACelebrationDuringAShowerNeverFiresLater)
{
    auto second = world.Add(*screen, "mult");
    InstallAndSettle();
    readout->AddClass("mult--max");
    readout->AddClass("is-celebrating");
    Poll();
    ASSERT_EQ(Coins(), 54u);

    second->AddClass("mult--high");
    second->AddClass("is-celebrating");
    // This poll records the second readout as lit although the shower is busy. When the busy time
    // ends, the element is no longer newly lit, so nothing is made up for.
    Poll();
    EXPECT_EQ(Coins(), 54u) << "busy: no second shower";
    world.Advance(5000);
    Poll();
    EXPECT_EQ(Coins(), 0u) << "its element was lit while busy, so it does not fire afterwards";
}

TEST_F(CoinShowerTest, CoinsWaitAboveTheTopThenFallPastTheBottomOneAfterAnother)
{
    InstallAndSettle();
    wash->AddClass("is-wash-mid");
    Poll();
    const int64_t fired = world.nowMs;
    const auto coins = Layer()->QueryExact<CoinElement>();
    ASSERT_EQ(coins.size(), 12u);
    // The coins start 0.12 x 800 = 96 above the screen and land 96 below it, at 896, so they are
    // out of sight at both ends.
    const float entry = 0.12f * kScreenHeight;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const CoinElement& coin = *coins[i];
        EXPECT_TRUE(coin.HasClass("coin"));
        EXPECT_EQ(coin.Picking(), Platform::Ui::PickingMode::Ignore);
        const float left = coin.Resolved().Left();
        const float slot = kScreenWidth / 12;
        EXPECT_GE(left, slot * static_cast<float>(i) - 1e-3f) << "within its own slot, coin " << i;
        EXPECT_LE(left, slot * static_cast<float>(i + 1) + 1e-3f) << i;
        EXPECT_FLOAT_EQ(coin.Resolved().Translate().Y, -entry) << i;
    }

    // Mid: hold NormalMs, so coin i leaves at 200 x i / 12 ms.
    const int64_t holdMs = static_cast<int64_t>(MotionTest::kNormalMs);
    // At 101 ms coins 0 to 6 have left, the last of them at 200 x 6 / 12 = 100, while coin 7 waits
    // until 116. The extra millisecond keeps coin 6 clear of the boundary.
    world.At(fired + holdMs / 2 + 1);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const int64_t delay = holdMs * static_cast<int64_t>(i) / 12;
        const auto move = coins[i]->Resolved().Translate();
        if (delay <= holdMs / 2) {
            EXPECT_FLOAT_EQ(move.Y, kScreenHeight + entry) << i;
            // Drift and spin are random and may go either way, so only their sizes are checked: at
            // most 48 sideways, and between 120 and 540 degrees.
            EXPECT_LE(std::fabs(move.X), 0.12f * kScreenWidth) << i;
            const float spin = std::fabs(coins[i]->Resolved().Rotate());
            EXPECT_GE(spin, 120.0f) << i;
            EXPECT_LE(spin, 540.0f) << i;
        } else {
            EXPECT_FLOAT_EQ(move.Y, -entry) << "still waiting, coin " << i;
        }
    }
    // Mid: fall SlowMs; each coin goes after fall + delay + NormalMs.
    const int64_t fallMs = static_cast<int64_t>(MotionTest::kSlowMs);
    // The shower stops being busy before its last coins are removed. The first coin goes at fall +
    // 200 and the last, delayed by 183, at fall + 383, so some remain now and none at fall + 400.
    world.At(fired + fallMs + holdMs);
    EXPECT_FALSE(Shower()->IsBusy());
    EXPECT_GT(Coins(), 0u);
    world.At(fired + fallMs + holdMs + static_cast<int64_t>(MotionTest::kNormalMs));
    EXPECT_EQ(Coins(), 0u);
}

// A pass that finds a new mark starts the count again. Width 390 finds the late wash, 380 and 370
// are quiet, and 360 is the third quiet pass, which ends the scans.
TEST_F(CoinShowerTest, RescansStopAfterThreeQuietLayoutPasses)
{
    InstallAndSettle();
    ASSERT_TRUE(Shower()->IsRescanning());
    // Each call needs a width that differs from the last one, as it is the change in layout that
    // sets off a rescan.
    const auto relayout = [&](float width) {
        screen->Style().SetWidth(Platform::Ui::Length::Px(width));
        world.Advance(16);
    };
    auto late = world.Add(*screen, "late__wash");
    relayout(390);
    EXPECT_EQ(Shower()->WatchedCount(), 3u) << "a mark that arrives while rescanning is watched";
    relayout(380);
    relayout(370);
    EXPECT_TRUE(Shower()->IsRescanning()) << "two quiet passes after a find";
    relayout(360);
    EXPECT_FALSE(Shower()->IsRescanning()) << "the third quiet pass ends the rescans";

    auto tooLate = world.Add(*screen, "mult");
    relayout(350);
    EXPECT_EQ(Shower()->WatchedCount(), 3u);
    tooLate->AddClass("mult--max");
    tooLate->AddClass("is-celebrating");
    Poll();
    EXPECT_EQ(Coins(), 0u) << "an element added after the rescans stopped is not watched";
    late->AddClass("is-wash-max");
    Poll();
    EXPECT_EQ(Coins(), 54u) << "watched elements are still polled";
}

TEST_F(CoinShowerTest, AScreenThatGoesAwayTakesItsShowerWithIt)
{
    InstallAndSettle();
    wash->AddClass("is-wash-max");
    Poll();
    ASSERT_GT(Coins(), 0u);
    // The screen leaves the tree and loses the fixture's references while coins are still falling.
    // The clock then runs past the pending work, and the new panel size forces another layout, so
    // that a leftover timer or layout callback would get its chance to run.
    world.Root().Remove(*screen);
    screen.reset();
    wash.reset();
    readout.reset();
    world.Advance(3000);
    world.panel.SetSize({300, 300});
    world.Advance(16);
    EXPECT_EQ(world.Root().QueryExact<CoinElement>().size(), 0u);
}

} // namespace
} // namespace Casino::Client::Feel
