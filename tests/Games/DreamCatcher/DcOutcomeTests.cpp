/*
 * Checks how a Dream Catcher outcome is read from JSON, from a full chain down to no value at all.
 * Reading is tolerant: odd or absent members turn into defaults, and IsPresent then tells whether
 * there is a round to show.
 */
#include "Games/DreamCatcher/DcOutcome.h"

#include "Json/JsonValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::DreamCatcher {
namespace {

using Texts = std::vector<std::optional<std::string>>;

// Positions may come as numbers or as text, and a fraction is cut off, so 4.7 reads as 4. A null
// segment keeps its place as nullopt, which keeps keys and positions in step by index.
TEST(DcOutcome, ReadsAChainStepByStep)
{
    const DcOutcome read = DcOutcome::FromJson(Net::JsonValue::Parse(
        R"({"positions":[28,"0",4.7],"segments":["x2","x7",null],"number":"n5","applied":["x2","x7"],"chain":14})"));
    EXPECT_EQ(read.Positions, (std::vector<int32_t>{28, 0, 4}));
    EXPECT_EQ(read.SegmentKeys, (Texts{"x2", "x7", std::nullopt}));
    EXPECT_EQ(read.Number, "n5");
    EXPECT_EQ(read.Applied, (Texts{"x2", "x7"}));
    EXPECT_EQ(read.Chain, 14);
    EXPECT_TRUE(read.IsPresent());
}

// An outcome is present only with both a number and at least one position. Either one alone is not
// enough, and a null list reads like an absent one.
TEST(DcOutcome, MissingMembersReadEmpty)
{
    const DcOutcome noNumber = DcOutcome::FromJson(Net::JsonValue::Parse(R"({"positions":[3]})"));
    EXPECT_FALSE(noNumber.IsPresent()) << "positions without a number";
    EXPECT_TRUE(noNumber.SegmentKeys.empty());
    EXPECT_TRUE(noNumber.Applied.empty());
    EXPECT_EQ(noNumber.Chain, 0);

    const DcOutcome noSteps =
        DcOutcome::FromJson(Net::JsonValue::Parse(R"({"number":"n1","positions":null})"));
    EXPECT_FALSE(noSteps.IsPresent());

    const DcOutcome absent = DcOutcome::FromJson(Net::JsonValue());
    EXPECT_FALSE(absent.IsPresent());
    EXPECT_TRUE(absent.Positions.empty());
    EXPECT_EQ(absent.Number, "");
}

} // namespace
} // namespace Casino::Games::DreamCatcher
