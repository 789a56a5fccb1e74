/*
 * Checks the benchmark's result tables: which target a row is judged by, and how rows, headers and
 * target lines read. A row meets its target when both ratios, ours to RapidJSON and ours to
 * nlohmann, reach the target's minimums. The tests read the verdict from the row's text, where a
 * miss leaves a marker.
 */
#include "JsonBenchTable.h"
#include "JsonBenchTargets.h"

#include <gtest/gtest.h>

#include <string>

namespace JsonBench {
namespace {

constexpr std::string_view kBelow = "(below target)";

bool Below(const std::string& row)
{
    return row.find(kBelow) != std::string::npos;
}

TEST(JsonBenchTable, EachOperationHasItsOwnTarget)
{
    EXPECT_EQ(kParseTarget.Operation, "parse");
    EXPECT_EQ(kWriteTarget.Operation, "write");
    ASSERT_EQ(std::size(kTargets), 2U);
    EXPECT_EQ(kTargets[0].Operation, "parse");
    EXPECT_EQ(kTargets[1].Operation, "write");
}

TEST(JsonBenchTable, AWriteRowIsJudgedAgainstTheWriteTargetNotTheParseOne)
{
    // Ours at 0.8 of RapidJSON and 4 times nlohmann: within parsing's margin, short of writing's.
    const double ours = 800, rapid = 1000, nlohmann = 200;
    // The ratios are 0.8 and 4.0: parsing asks for 0.67 and 3.0, writing for 1.00 and 3.0.
    // Asserting this first shows that the two rows below differ by target alone.
    ASSERT_TRUE(kParseTarget.MetBy(ours / rapid, ours / nlohmann));
    ASSERT_FALSE(kWriteTarget.MetBy(ours / rapid, ours / nlohmann));
    EXPECT_FALSE(Below(TableRow(kParseTarget, "twitter", ours, rapid, nlohmann)));
    EXPECT_TRUE(Below(TableRow(kWriteTarget, "twitter", ours, rapid, nlohmann)));
}

TEST(JsonBenchTable, RowsShowRatesRatiosAndTheVerdictTable)
{
    struct Case
    {
        const char* Why;
        const Target* Against;
        double Ours, Rapid, Nlohmann;
        bool Below;
    };
    // In order the ratios are 2.25 and 4.5, 0.3 and 6, then 1 and 2. The middle two each fail on
    // one ratio, so passing the other is not enough.
    const Case cases[] = {
        {"well above both peers", &kWriteTarget, 900, 400, 200, false},
        {"fast against nlohmann, slow against RapidJSON", &kParseTarget, 300, 1000, 50, true},
        {"fast against RapidJSON, too close to nlohmann", &kParseTarget, 1000, 1000, 500, true},
        {"a peer that did not run gives ratio 0: below, never a pass by division", &kWriteTarget, 900, 0, 100,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        const std::string row = TableRow(*c.Against, "round_event", c.Ours, c.Rapid, c.Nlohmann);
        EXPECT_EQ(Below(row), c.Below) << row;
        // Calling rfind with position 0 matches at the start of the row and nowhere else.
        EXPECT_EQ(row.rfind("round_event", 0), 0U) << row;
    }
}

TEST(JsonBenchTable, EachTableStatesTheTargetItWasJudgedBy)
{
    EXPECT_EQ(TableHeader(kWriteTarget).rfind("write MB/s", 0), 0U);
    EXPECT_EQ(TargetLine(kParseTarget), "parse targets: ours/rj >= 0.67, ours/nl >= 3.0\n");
    EXPECT_EQ(TargetLine(kWriteTarget), "write targets: ours/rj >= 1.00, ours/nl >= 3.0\n");
}

} // namespace
} // namespace JsonBench
