/*
 * Drives a stake rail by clicking real buttons in a small element tree, then reads the stake back
 * in its four-place wire form or as the text of the amount label. RailWorld builds that tree first
 * and hands its root to the rail. The table covers the tap arithmetic, and the single tests cover
 * the default, rounding, saturation, the bump class and a tree without buttons.
 */
#include "Games/RoundCards/StakeRail.h"

#include "Games/ArtTestKit.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::RoundCards {
namespace {

using Models::Money;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Label;

// A rail over the seven buttons of the Dragon Tiger layout.
struct RailWorld
{
    // Members are initialised in this order, and Rail's initialiser calls Build with the other
    // two, so World and Amount must stay declared before it. Destruction runs in reverse, so the
    // rail goes before the tree it was given.
    Testing::PaintWorld World{""};
    std::shared_ptr<Label> Amount = std::make_shared<Label>();
    StakeRail Rail;

    RailWorld()
        : Rail(Build(World, Amount), StakeRailRules{{10, 100, 500}, StakeRailRules::Feedback::PulseThenTick},
               {})
    {
    }

    // Runs while Rail's arguments are evaluated, so the label and all seven buttons are in the
    // tree before the rail's constructor sees the root.
    static Platform::Ui::Element* Build(Testing::PaintWorld& world, const std::shared_ptr<Label>& amount)
    {
        amount->SetName(std::string(StakeRail::kAmountName));
        world.Add(amount);
        for (const char* name : {"stake-minus", "stake-plus", "stake-10", "stake-100", "stake-500",
                                 "stake-double", "stake-half"}) {
            auto button = std::make_shared<Button>();
            button->SetName(name);
            world.Add(button);
        }
        return &world.panel.Root();
    }

    // The lookup result is dereferenced unchecked, so the name must be one of those added in
    // Build.
    void Tap(std::string_view name) { Platform::Testing::Click(*World.panel.Root().Q<Button>(name)); }
};

struct TapRow
{
    const char* Why;
    const char* Start;
    std::vector<const char*> Taps;
    const char* Stake;
};

class StakeRailTaps : public ::testing::TestWithParam<TapRow>
{
};

TEST_P(StakeRailTaps, LandOnTheStakeTheRulesGive)
{
    const TapRow& row = GetParam();
    RailWorld rail;
    rail.Rail.Set(Money::Parse(row.Start));
    for (const char* tap : row.Taps)
        rail.Tap(tap);
    EXPECT_EQ(rail.Rail.Stake().ToWire(), row.Stake);
}

// Half of 15 is 7.5, which is lifted to the minimum of 10. Half of 20.0003 is 10.00015, a tie that
// goes to the even 10.0002. The step is 10 here: 100 + 10 + 10 - 10 = 110.
INSTANTIATE_TEST_SUITE_P(
    Table, StakeRailTaps,
    ::testing::Values(TapRow{"minus at the minimum keeps the minimum", "10", {"stake-minus"}, "10.0000"},
                      TapRow{"half of 15 is below the minimum", "15", {"stake-half"}, "10.0000"},
                      TapRow{"double has no table ceiling", "100", {"stake-double"}, "200.0000"},
                      TapRow{"a preset replaces the stake", "730", {"stake-500"}, "500.0000"},
                      TapRow{"steps add up", "100", {"stake-plus", "stake-plus", "stake-minus"}, "110.0000"},
                      TapRow{"half rounds to four places", "20.0003", {"stake-half"}, "10.0002"}),
    TestNames::From(&TapRow::Why));

TEST(StakeRail, StartsAtTheDefaultAndShowsItWithoutASymbol)
{
    RailWorld rail;
    EXPECT_EQ(rail.Rail.Stake().ToWire(), "100.0000");
    EXPECT_EQ(rail.Amount->Text(), "100.00");
    rail.Rail.Set(Money::Parse("1234.5"));
    // The label groups thousands and shows two places, while the wire form has four and no
    // grouping.
    EXPECT_EQ(rail.Amount->Text(), "1,234.50");
}

// 10.00005 lies midway between 10.0000 and 10.0001 and goes down to the even digit; 10.00015 goes
// up to 10.0002. Rounding halves up would fail the first case, cutting off would fail the second.
TEST(StakeRail, RoundsHalfToEvenAtFourPlaces)
{
    RailWorld rail;
    rail.Rail.Set(Money::Parse("10.00005"));
    EXPECT_EQ(rail.Rail.Stake().ToWire(), "10.0000");
    rail.Rail.Set(Money::Parse("10.00015"));
    EXPECT_EQ(rail.Rail.Stake().ToWire(), "10.0002");
}

TEST(StakeRail, DoublingAndSteppingSaturateAtTheLargestAmount)
{
    RailWorld rail;
    // From 100 the 90th doubling leaves the decimal's range; the rail stays at its top.
    for (int i = 0; i < 100; ++i)
        rail.Tap("stake-double");
    EXPECT_EQ(rail.Rail.Stake().Value(), Decimal::MaxValue);
    rail.Tap("stake-plus");
    EXPECT_EQ(rail.Rail.Stake().Value(), Decimal::MaxValue);
    // Saturation must not lock the rail: a step down still leaves the top.
    rail.Tap("stake-minus");
    EXPECT_LT(rail.Rail.Stake().Value(), Decimal::MaxValue);
}

TEST(StakeRail, EveryTapBumpsTheAmountUntilTheFastTime)
{
    RailWorld rail;
    rail.World.Update(0);
    rail.Tap("stake-minus");
    rail.Tap("stake-minus");
    EXPECT_TRUE(rail.Amount->HasClass(StakeRail::kBumpedClass)) << "also when the stake does not change";
    rail.World.Update(5);
    EXPECT_FALSE(rail.Amount->HasClass(StakeRail::kBumpedClass));
}

// The tree holds neither buttons nor an amount label, and the preset list is empty. The rail must
// still construct and keep its stake: the default 100 plus a nudge of 30.
TEST(StakeRail, AbsentButtonsAreLeftOut)
{
    Testing::PaintWorld world("");
    StakeRail rail(&world.panel.Root(), StakeRailRules{{}, StakeRailRules::Feedback::ClickThenPulse}, {});
    rail.Nudge(Money::Parse("30"));
    EXPECT_EQ(rail.Stake().ToWire(), "130.0000");
}

} // namespace
} // namespace Casino::Games::RoundCards
