/*
 * Drives a NumberTicker through a simulated clock and checks both the number it holds and the text
 * it puts on a label. The fixture owns a panel world, a label inside it and a list of formatted
 * values; a test starts a roll, moves the world to an absolute time with At, then reads the ticker
 * and label. The expected numbers follow a quadratic ease-out: progress p of the duration covers 1
 * - (1 - p)^2 of the distance. Time has to be moved after RollTo, since a roll advances on the
 * world's ticks.
 */
#include "Feel/Motion/NumberTicker.h"

#include "MotionTestKit.h"
#include "Platform/Core/ArgumentException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Client::Feel {
namespace {

using Platform::Decimal;

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

class NumberTickerTest : public ::testing::Test
{
protected:
    // The label joins the tree before the clock is set to 0, so the times the tests pass to At
    // count from the moment everything is in place.
    NumberTickerTest()
    {
        label = std::make_shared<Platform::Ui::Label>();
        world.Root().Add(label);
        world.At(0);
    }

    // The returned format doubles as a write counter: each call appends the raw value before
    // rendering it with two decimals, so written.size() tells how often the ticker formatted. It
    // captures the fixture, which must outlive the ticker using it.
    NumberTicker::Format Recording()
    {
        return [this](const Decimal& value) {
            written.push_back(value);
            return value.ToString("0.00");
        };
    }

    MotionTest::PanelWorld world;
    std::shared_ptr<Platform::Ui::Label> label;
    std::vector<Decimal> written;
};

TEST_F(NumberTickerTest, LabelAndFormatAreRequired)
{
    // Turns a constructor's failure into the name of the rejected parameter. "none" means nothing
    // was thrown; an exception of another type escapes and fails the test.
    const auto paramOf = [](auto make) -> std::string {
        try {
            make();
        } catch (const Platform::ArgumentNullException& e) {
            return e.ParamName();
        }
        return "none";
    };
    EXPECT_EQ(paramOf([] { NumberTicker ticker(nullptr, [](const Decimal&) { return std::string(); }); }),
              "label");
    EXPECT_EQ(paramOf([&] { NumberTicker ticker(label.get(), nullptr); }), "format");
}

TEST_F(NumberTickerTest, EasesOutAlongTheRoll)
{
    NumberTicker ticker(label.get(), Recording());
    ticker.RollTo(D("100"), 1000);
    struct Row
    {
        int64_t AtMs;
        const char* Shown;
        const char* Text;
        const char* Why;
    };
    const Row rows[] = {
        {100, "19", "19.00", "1 - 0.9^2"},
        {250, "43.75", "43.75", "1 - 0.75^2"},
        {500, "75", "75.00", "half the time, three quarters of the way"},
        {900, "99", "99.00", "1 - 0.1^2"},
        {1000, "100", "100.00", "the end lands exactly on the target"},
    };
    for (const Row& row : rows) {
        world.At(row.AtMs);
        EXPECT_EQ(ticker.Shown(), D(row.Shown)) << row.AtMs << ": " << row.Why;
        EXPECT_EQ(label->Text(), row.Text) << row.AtMs;
    }
    EXPECT_FALSE(ticker.IsRolling());
    // Counted after the roll's last tick, so a further format call during the idle second up to
    // 2000 would show.
    const std::size_t writes = written.size();
    world.At(2000);
    EXPECT_EQ(written.size(), writes) << "a finished roll stops ticking";
}

TEST_F(NumberTickerTest, AnAlreadyShownValueOrNoDurationWritesOnceWithoutATicker)
{
    struct Row
    {
        const char* Target;
        float DurationMs;
        const char* Why;
    };
    const Row rows[] = {
        {"0", 500, "the value already shown"},
        {"0.0000", 500, "equal by value at another scale"},
        {"42", 0, "no duration"},
        {"42", -3, "a negative duration"},
    };
    for (const Row& row : rows) {
        // The list belongs to the fixture and outlives each row's ticker, so it is emptied to make
        // the expected count of 1 hold per row.
        written.clear();
        NumberTicker ticker(label.get(), Recording());
        ticker.RollTo(D(row.Target), row.DurationMs);
        EXPECT_EQ(written.size(), 1u) << row.Why;
        EXPECT_FALSE(ticker.IsRolling()) << row.Why;
        EXPECT_EQ(ticker.Shown(), D(row.Target)) << row.Why;
        world.Advance(100);
        EXPECT_EQ(written.size(), 1u) << row.Why;
    }
}

// Without a minimum step the value would still be 0 here, because no time has passed since RollTo.
TEST_F(NumberTickerTest, ATickOfUnderAMillisecondCountsAsOneFrame)
{
    NumberTicker ticker(label.get(), Recording());
    ticker.RollTo(D("100"), 1000);
    world.At(0); // the same instant the roll began
    // 16 ms of 1000: 1 - 0.984^2 = 0.031744
    EXPECT_EQ(ticker.Shown(), D("3.1744"));
}

TEST_F(NumberTickerTest, ALaterRollCountsFromItsOwnStart)
{
    NumberTicker ticker(label.get(), Recording());
    ticker.RollTo(D("100"), 200);
    world.At(200);
    ASSERT_EQ(ticker.Shown(), D("100"));

    // The gap separates the two starts: half of the second roll gives 100 + 100 x 0.75 = 175,
    // while counting from the first start would already have reached 200.
    world.At(10000);
    ticker.RollTo(D("200"), 1000);
    world.At(10500);
    EXPECT_EQ(ticker.Shown(), D("175")) << "the idle 10 s before the roll do not count";
    EXPECT_TRUE(ticker.IsRolling());
}

TEST_F(NumberTickerTest, ARollWhileRollingRestartsFromTheShownValue)
{
    NumberTicker ticker(label.get(), Recording());
    ticker.RollTo(D("100"), 1000);
    world.At(500);
    ASSERT_EQ(ticker.Shown(), D("75"));
    ticker.RollTo(D("0"), 1000);
    world.At(1000);
    EXPECT_EQ(ticker.Shown(), D("18.75")) << "75 + (0 - 75) x 0.75";
}

TEST_F(NumberTickerTest, StopFreezesAndSetImmediateJumps)
{
    NumberTicker ticker(label.get(), Recording());
    ticker.RollTo(D("100"), 1000);
    world.At(500);
    ticker.Stop();
    // Stopping also pulls the target back to the value on show, so Target no longer reports the
    // abandoned 100.
    EXPECT_EQ(ticker.Target(), D("75"));
    world.At(900);
    EXPECT_EQ(label->Text(), "75.00");
    EXPECT_FALSE(ticker.IsRolling());

    ticker.RollTo(D("10"), 1000);
    world.At(1000);
    ticker.SetImmediate(D("-3.5"));
    EXPECT_EQ(label->Text(), "-3.50");
    EXPECT_EQ(ticker.Target(), D("-3.5"));
    world.At(2500);
    EXPECT_EQ(label->Text(), "-3.50") << "the roll ended with SetImmediate";
}

TEST_F(NumberTickerTest, ATickerGoneMidRollLeavesNothingTicking)
{
    {
        // The inner scope destroys the ticker with 900 ms left. A tick surviving it would change
        // the label from 19.00 to 84.00 by the time 600 is reached.
        NumberTicker ticker(label.get(), Recording());
        ticker.RollTo(D("100"), 1000);
        world.At(100);
    }
    const std::string shown = label->Text();
    world.At(600);
    EXPECT_EQ(label->Text(), shown);
}

TEST_F(NumberTickerTest, ALabelGoneMidRollIsSimplyNotWritten)
{
    NumberTicker ticker(label.get(), Recording());
    ticker.RollTo(D("100"), 1000);
    world.At(100);
    // Removal comes before the reset because it needs the live label. Together they drop the
    // tree's and the fixture's hold on it, while the ticker was only given a raw pointer.
    world.Root().Remove(*label);
    label.reset();
    world.At(600);
    ticker.SetImmediate(D("5"));
    EXPECT_EQ(ticker.Shown(), D("5"));
}

} // namespace
} // namespace Casino::Client::Feel
