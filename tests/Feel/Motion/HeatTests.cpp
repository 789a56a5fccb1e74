/*
 * Checks how a multiplier becomes a heat tier, how a tier becomes a style class and how that class
 * is put on an element. The two tables call TierOf and ClassOf with plain values, while the
 * ApplyTier cases use a bare element outside a panel, so they see its class list and no styling.
 * The last case pins the tier names that other tests print in their failure messages.
 */
#include "Feel/Motion/MultiplierHeat.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Client::Feel {
namespace {

TEST(MultiplierHeatTierOf, ThresholdsCompareExactly)
{
    struct Row
    {
        const char* Multiplier;
        HeatTier Tier;
        const char* Why;
    };
    // A tier begins at its threshold: 1.5 is Mid, 5 is High and 20 is Max. The values go in as
    // text and stay decimal, which the long fraction depends on: 4.9999999999 must stay Mid, but
    // as a float it would round to 5 and turn High.
    const Row rows[] = {
        {"-5", HeatTier::Low, "negative"},
        {"0", HeatTier::Low, "zero"},
        {"1", HeatTier::Low, ""},
        {"1.49", HeatTier::Low, ""},
        {"1.4999", HeatTier::Low, "just below 1.5"},
        {"1.5", HeatTier::Mid, "threshold itself"},
        {"1.5000", HeatTier::Mid, "same value at another scale"},
        {"4.99", HeatTier::Mid, ""},
        {"4.9999999999", HeatTier::Mid, "long fraction below 5"},
        {"5", HeatTier::High, "threshold itself"},
        {"5.00", HeatTier::High, ""},
        {"19.99", HeatTier::High, ""},
        {"20", HeatTier::Max, "threshold itself"},
        {"20.0001", HeatTier::Max, ""},
        {"1000000", HeatTier::Max, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MultiplierHeat::TierOf(Platform::Decimal::Parse(row.Multiplier)), row.Tier)
            << row.Multiplier << " " << row.Why;
}

TEST(MultiplierHeatClassOf, NamesEachTierAndFallsBackToLow)
{
    struct Row
    {
        HeatTier Tier;
        std::string_view Class;
    };
    // The last two rows cast numbers that are no tier, and they must still get a class from the
    // table.
    const Row rows[] = {
        {HeatTier::Low, "mult--low"},
        {HeatTier::Mid, "mult--mid"},
        {HeatTier::High, "mult--high"},
        {HeatTier::Max, "mult--max"},
        {static_cast<HeatTier>(7), "mult--low"},
        {static_cast<HeatTier>(-1), "mult--low"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MultiplierHeat::ClassOf(row.Tier), row.Class);
}

TEST(MultiplierHeatApplyTier, LeavesExactlyOneHeatClassAndKeepsTheRest)
{
    for (const HeatTier tier : {HeatTier::Low, HeatTier::Mid, HeatTier::High, HeatTier::Max}) {
        auto readout = std::make_shared<Platform::Ui::Element>();
        readout->AddClass("mult");
        // Starting with the whole set on the element forces ApplyTier to remove three classes, not
        // merely add one.
        for (const auto name : MultiplierHeat::AllClasses)
            readout->AddClass(name);
        readout->AddClass("is-live");

        MultiplierHeat::ApplyTier(readout.get(), tier);

        int heatClasses = 0;
        for (const auto name : MultiplierHeat::AllClasses)
            heatClasses += readout->HasClass(name) ? 1 : 0;
        EXPECT_EQ(heatClasses, 1) << HeatTierName(tier);
        EXPECT_TRUE(readout->HasClass(MultiplierHeat::ClassOf(tier))) << HeatTierName(tier);
        EXPECT_TRUE(readout->HasClass("mult"));
        EXPECT_TRUE(readout->HasClass("is-live"));
    }
}

TEST(MultiplierHeatApplyTier, MovesFromOneTierToAnother)
{
    auto readout = std::make_shared<Platform::Ui::Element>();
    MultiplierHeat::ApplyTier(readout.get(), HeatTier::Max);
    MultiplierHeat::ApplyTier(readout.get(), HeatTier::High);
    // Comparing the complete list shows that mult--max went away and that nothing else was added.
    EXPECT_EQ(readout->Classes(), std::vector<std::string>{"mult--high"});
    MultiplierHeat::ApplyTier(nullptr, HeatTier::High); // nothing to do, nothing breaks
}

TEST(HeatTierName, GivesTheLowerCaseMemberName)
{
    EXPECT_EQ(HeatTierName(HeatTier::Low), "low");
    EXPECT_EQ(HeatTierName(HeatTier::Mid), "mid");
    EXPECT_EQ(HeatTierName(HeatTier::High), "high");
    EXPECT_EQ(HeatTierName(HeatTier::Max), "max");
    // A number outside the tiers is named like Low, so the name alone can't tell a bad value;
    // IsHeatTier can.
    EXPECT_EQ(HeatTierName(static_cast<HeatTier>(9)), "low");
    EXPECT_FALSE(IsHeatTier(static_cast<HeatTier>(4)));
    EXPECT_TRUE(IsHeatTier(HeatTier::Max));
}

} // namespace
} // namespace Casino::Client::Feel
