/*
 * Tests the chip stack's count and its landing animation. The count is clamped to 0 to 6 before it
 * is compared with the current one, so a repaint happens only when the visible number changes.
 * Landing is driven by hand through the table's clock: classes mark the pulse and the travel, and
 * the recorded sound shots show when the tick plays. With a source point, the tick is held back
 * until the stack is let go.
 */
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/FurnitureTestKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace Casino::Games::Table {
namespace {

using namespace FurnitureTest;

constexpr std::string_view kSheet = R"(
.spot { position: absolute; left: 100px; top: 200px; width: 60px; height: 60px; }
.chipstack { width: 50px; height: 50px; color: #c02020; }
)";

TEST(ChipStack, SetChipsClampsAndShows)
{
    struct Row
    {
        int count;
        int chips;
        bool shown;
        const char* why;
    };
    const Row rows[] = {
        {3, 3, true, ""},  {9, 6, true, "more than six shows six"},       {6, 6, true, ""}, {1, 1, true, ""},
        {0, 0, false, ""}, {-2, 0, false, "a negative count shows none"},
    };
    for (const Row& row : rows) {
        ChipStackElement stack;
        // Starting from four chips makes the 0 and -2 rows prove that the shown class is taken
        // away, not merely that it was never added.
        stack.SetChips(4);
        stack.SetChips(row.count);
        EXPECT_EQ(stack.Chips(), row.chips) << row.count << " " << row.why;
        EXPECT_EQ(stack.HasClass("is-shown"), row.shown) << row.count << " " << row.why;
    }
}

TEST(ChipStack, TheSameCountTwiceRepaintsOnce)
{
    ChipStackElement stack;
    stack.ClearRepaintDirty();
    stack.SetChips(2);
    EXPECT_TRUE(stack.IsRepaintDirty());
    stack.ClearRepaintDirty();
    stack.SetChips(2);
    EXPECT_FALSE(stack.IsRepaintDirty());
    stack.SetChips(40);
    stack.ClearRepaintDirty();
    stack.SetChips(7);
    EXPECT_FALSE(stack.IsRepaintDirty()) << "7 and 40 both clamp to the six already shown";
}

// Gives each landing test a stack inside a laid-out spot and a sound backend that records its
// shots. Members are built in declaration order, so the sound is armed before the table exists and
// outlives it on teardown.
class ChipLanding : public ::testing::Test
{
protected:
    ChipLanding() : table(kSheet)
    {
        spot = table.Add("spot");
        stack = ChipStackElement::In(spot.get());
        table.Settle();
    }

    ArmedSound sound;
    TablePanel table;
    std::shared_ptr<Platform::Ui::Element> spot;
    std::shared_ptr<ChipStackElement> stack;
};

TEST_F(ChipLanding, WithoutAPointOnlyPulsesAndTicks)
{
    stack->Land();
    EXPECT_TRUE(stack->HasClass("is-landing"));
    EXPECT_FALSE(stack->HasClass("is-travelling"));
    ASSERT_EQ(sound.backend->Shots.size(), 1U);
    EXPECT_FLOAT_EQ(sound.backend->Shots[0].Volume, 0.45f);
    // Updating at an unchanged time separates the two possible rules: an update alone must not end
    // the pulse, only the passing of a millisecond.
    table.UpdateAt(table.Now());
    EXPECT_TRUE(stack->HasClass("is-landing")) << "the pulse lasts one millisecond, not one update";
    table.UpdateAt(table.Now() + 1);
    EXPECT_FALSE(stack->HasClass("is-landing"));
}

TEST_F(ChipLanding, FromAPointTheStackWaitsThereThenDropsHome)
{
    const Platform::Ui::Vec2 rail{10, 700};
    stack->Land([rail] { return rail; });
    EXPECT_TRUE(stack->HasClass("is-landing"));
    EXPECT_TRUE(stack->HasClass("is-travelling"));
    EXPECT_TRUE(sound.backend->Shots.empty()) << "the tick waits for the release";
    table.Settle(1);
    // Its centre now sits on the source point.
    const auto centre = stack->WorldBound().Center();
    EXPECT_NEAR(centre.X, rail.X, 0.5f);
    EXPECT_NEAR(centre.Y, rail.Y, 0.5f);

    // One millisecond later the stack is released: both classes go together and the tick plays
    // once, at the same volume as a landing without a point.
    table.UpdateAt(table.Now() + 1);
    EXPECT_FALSE(stack->HasClass("is-travelling"));
    EXPECT_FALSE(stack->HasClass("is-landing"));
    ASSERT_EQ(sound.backend->Shots.size(), 1U);
    EXPECT_FLOAT_EQ(sound.backend->Shots[0].Volume, 0.45f);
    // Another settle is needed before the resolved translation is read, so that the removed travel
    // offset has reached the style.
    table.Settle(1);
    const auto home = stack->Resolved().Translate();
    EXPECT_FLOAT_EQ(home.X, 0.0f);
    EXPECT_FLOAT_EQ(home.Y, 0.0f);
}

} // namespace
} // namespace Casino::Games::Table
