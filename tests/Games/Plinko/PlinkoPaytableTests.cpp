// Reading a board's paytable from the catalogue row's published prices, and completing it from
// what the client learned: the published flag, the first matching selection, the bucket range,
// multipliers as written, and learned values never over published ones.
#include "Games/Plinko/PlinkoLiveClient.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Plinko {
namespace {

using Texts = std::vector<std::string>;

// A board of n rows has n + 1 buckets, from no steps right to n. An empty text marks a bucket
// without a known multiplier, so a table keeps its full length even when nothing was read.
std::vector<std::string> Empty(int32_t rows)
{
    return Texts(static_cast<std::size_t>(rows) + 1);
}

// One case: the raw catalogue row, the board asked for, and the expected multiplier text of each
// bucket in index order. Why also supplies the name of the generated test.
struct PublishedRow
{
    const char* Why;
    const char* Row;
    int32_t Rows;
    PlinkoRisk Risk;
    Texts Expected;
};

class PlinkoPublished : public ::testing::TestWithParam<PublishedRow>
{
};

TEST_P(PlinkoPublished, ReadsTheFirstMatchingSelection)
{
    const PublishedRow& row = GetParam();
    // The whole catalogue row goes in, not its prices object, so missing or malformed outer levels
    // are covered by the same table. Texts are compared exactly, so a multiplier that was
    // reformatted on the way would fail.
    EXPECT_EQ(PlinkoLiveClient::Published(row.Rows, row.Risk, Net::JsonValue::Parse(row.Row)), row.Expected);
}

// Builds the row by joining adjacent string literals, so both arguments must be literals holding
// JSON text. A JSON string therefore needs its own quotes inside the literal: "true" gives the
// boolean, while R"("true")" gives the text.
#define PLINKO_PRICES(published, selections)                                                                 \
    R"({"slug":"plinko","prices":{"published":)" published R"(,"selections":)" selections R"(}})"

constexpr const char* kEightLow =
    R"([{"selection":{"rows":8,"risk":"low"},"outcomes":[{"index":0,"multiplier":"5.6"},{"index":4,"multiplier":0.5}]}])";

// The flag counts as published when it is true or the number 1; false, 0, a string and a missing
// flag give an empty table of full length. For 16 rows indices 0 and 16 are kept while -1 and 17
// are dropped. When two selections name the same board the first decides alone, so the second
// one's price for bucket 2 does not fill the gap. Within one selection the last non-empty entry
// wins: 1.1, then 1.2, then an empty text leaves 1.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlinkoPublished,
    ::testing::Values(
        PublishedRow{"published true", PLINKO_PRICES("true", R"([{"selection":{"rows":8,"risk":"low"},
            "outcomes":[{"index":0,"multiplier":"5.6"},{"index":4,"multiplier":0.5}]}])"),
                     8, PlinkoRisk::Low, Texts{"5.6", "", "", "", "0.5", "", "", "", ""}},
        PublishedRow{"published as a number", PLINKO_PRICES("1", R"([{"selection":{"rows":8,"risk":"low"},
            "outcomes":[{"index":8,"multiplier":"5.6"}]}])"),
                     8, PlinkoRisk::Low, Texts{"", "", "", "", "", "", "", "", "5.6"}},
        PublishedRow{"published false", PLINKO_PRICES("false", R"([{"selection":{"rows":8,"risk":"low"},
            "outcomes":[{"index":0,"multiplier":"5.6"}]}])"),
                     8, PlinkoRisk::Low, Empty(8)},
        PublishedRow{"published as a string",
                     PLINKO_PRICES(R"("true")", R"([{"selection":{"rows":8,"risk":"low"},
            "outcomes":[{"index":0,"multiplier":"5.6"}]}])"),
                     8, PlinkoRisk::Low, Empty(8)},
        PublishedRow{"published zero", PLINKO_PRICES("0", R"([{"selection":{"rows":8,"risk":"low"},
            "outcomes":[{"index":0,"multiplier":"5.6"}]}])"),
                     8, PlinkoRisk::Low, Empty(8)},
        PublishedRow{"published missing",
                     R"({"prices":{"selections":[{"selection":{"rows":8,"risk":"low"},
                       "outcomes":[{"index":0,"multiplier":"5.6"}]}]}})",
                     8, PlinkoRisk::Low, Empty(8)},
        PublishedRow{"no prices", R"({"slug":"plinko"})", 8, PlinkoRisk::Low, Empty(8)},
        PublishedRow{"prices not an object", R"({"prices":[1,2]})", 8, PlinkoRisk::Low, Empty(8)},
        PublishedRow{"sixteen rows use indices 0 to 16 only",
                     PLINKO_PRICES("true", R"([{"selection":{"rows":16,"risk":"high"},"outcomes":[
            {"index":-1,"multiplier":"9"},{"index":0,"multiplier":"1000"},{"index":16,"multiplier":"1000"},
            {"index":17,"multiplier":"9"}]}])"),
                     16, PlinkoRisk::High,
                     Texts{"1000", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "1000"}},
        PublishedRow{"a capital M is another risk",
                     PLINKO_PRICES("true", R"([{"selection":{"rows":12,"risk":"Medium"},
            "outcomes":[{"index":0,"multiplier":"33"}]}])"),
                     12, PlinkoRisk::Medium, Empty(12)},
        PublishedRow{"only the first of two selections for the board",
                     PLINKO_PRICES("true", R"([{"selection":{"rows":8,"risk":"medium"},"outcomes":[]},
            {"selection":{"rows":8,"risk":"low"},"outcomes":[{"index":1,"multiplier":"2.1"}]},
            {"selection":{"rows":8,"risk":"low"},"outcomes":[{"index":1,"multiplier":"9.9"},{"index":2,"multiplier":"1.1"}]}])"),
                     8, PlinkoRisk::Low, Texts{"", "2.1", "", "", "", "", "", "", ""}},
        PublishedRow{"a later outcome of the same index replaces, an empty one is skipped",
                     PLINKO_PRICES("true", R"([{"selection":{"rows":8,"risk":"low"},"outcomes":[
            {"index":3,"multiplier":"1.1"},{"index":3,"multiplier":"1.2"},{"index":3,"multiplier":""},
            {"index":"x","multiplier":"7"},{"multiplier":"7"}]}])"),
                     8, PlinkoRisk::Low, Texts{"", "", "", "1.2", "", "", "", "", ""}},
        PublishedRow{
            "a selection that is no object and unreadable rows",
            PLINKO_PRICES("true", R"([{"selection":"8/low","outcomes":[{"index":0,"multiplier":"7"}]},
            {"selection":{"rows":"eight","risk":"low"},"outcomes":[{"index":0,"multiplier":"7"}]}])"),
            8, PlinkoRisk::Low, Empty(8)},
        PublishedRow{"selections not an array", PLINKO_PRICES("true", R"({"rows":8})"), 8, PlinkoRisk::Low,
                     Empty(8)}),
    TestNames::From(&PublishedRow::Why));

#undef PLINKO_PRICES

TEST(PlinkoKnown, LearnedMultipliersFillOnlyTheGaps)
{
    // Declared before the client, so it is destroyed after it and world.Api exists for as long as
    // the client does.
    Live::Testing::KitWorld world;
    auto client = std::make_shared<PlinkoLiveClient>(world.Api);
    const Net::JsonValue row = Net::JsonValue::Parse(
        R"({"prices":{"published":true,"selections":[{"selection":{"rows":12,"risk":"medium"},
          "outcomes":[{"index":5,"multiplier":"0.7"}]}]}})");
    // What is learned is filed under rows, risk and bucket together. The entry for the high-risk
    // board two lines on must therefore stay out of the medium table, although both have 12 rows.
    client->Learn(12, PlinkoRisk::Medium, 3, "0.6");
    // Bucket 5 is also published at 0.7. The learned 0.9 is kept but hidden by it, and it comes to
    // light at the end of this test, when the row publishes nothing.
    client->Learn(12, PlinkoRisk::Medium, 5, "0.9");
    client->Learn(12, PlinkoRisk::High, 4, "3");
    const Texts known = client->Known(12, PlinkoRisk::Medium, row);
    // An assertion that stops the test, as the lines below index into the vector and a shorter one
    // would be read out of bounds.
    ASSERT_EQ(known.size(), 13U);
    EXPECT_EQ(known[3], "0.6") << "learned where nothing is published";
    EXPECT_EQ(known[5], "0.7") << "the published value stays";
    EXPECT_EQ(known[4], "") << "another board's bucket";
    // Learning the same bucket twice overwrites, unlike learning a published one, which changes
    // nothing that Known returns while the price stands.
    client->Learn(12, PlinkoRisk::Medium, 3, "0.65");
    EXPECT_EQ(client->Known(12, PlinkoRisk::Medium, row)[3], "0.65") << "a later payment replaces";
    // Off the board, or nothing paid: ignored.
    client->Learn(12, PlinkoRisk::Medium, -1, "9");
    // Twelve rows end at bucket 12, so 13 is the first index past the board, as -1 is the first
    // before it.
    client->Learn(12, PlinkoRisk::Medium, 13, "9");
    client->Learn(12, PlinkoRisk::Medium, 6, "");
    // With no prices in the row the result is purely what was learned. It shows at once that the
    // three ignored calls left no trace, that bucket 3 holds its replacement, and that bucket 5
    // still has the 0.9 kept from before.
    const Texts after = client->Known(12, PlinkoRisk::Medium, Net::JsonValue::Parse("{}"));
    EXPECT_EQ(after, (Texts{"", "", "", "0.65", "", "0.9", "", "", "", "", "", "", ""}));
}

} // namespace
} // namespace Casino::Games::Plinko
