/*
 * Checks the keno paytable in its two layers: the built-in rows, and the published rungs that a
 * screen can adopt over them. Adopted rungs are static state shared by the whole test program, so
 * the fixture clears them on both sides of each test. Two value tables cover the limits per pick
 * count and the payout of single cells; the remaining tests cover row shape, replacement of an
 * adopted map, and the text of keys and labels.
 */
#include "Games/Keno/KenoBoard.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Casino::Games::Keno {
namespace {

using Platform::Decimal;
using Outcomes = std::map<std::string, std::string, std::less<>>;

Decimal D(std::string_view text)
{
    return Decimal::Parse(text);
}

class KenoBoardTest : public ::testing::Test
{
protected:
    void SetUp() override { KenoBoard::ResetForTests(); }
    void TearDown() override { KenoBoard::ResetForTests(); }
};

TEST_F(KenoBoardTest, EachRowHoldsOneCellPerHitCountAndItsTopIsTheLast)
{
    const auto& table = KenoBoard::Paytable();
    // Row 0 is there so that the pick count can index the table directly; its one cell is for no
    // hits.
    ASSERT_EQ(table[0].size(), 1u);
    for (int32_t picks = 1; picks <= KenoBoard::kMaxPicks; ++picks) {
        const auto& row = table[static_cast<size_t>(picks)];
        // Hits run from 0 to the pick count, so a 3-spot has 4 cells.
        EXPECT_EQ(row.size(), static_cast<size_t>(picks + 1)) << picks;
        EXPECT_EQ(row.front(), Decimal::Zero) << "no hit never pays, " << picks;
        EXPECT_EQ(KenoBoard::TopMultiple(picks), row.back()) << picks;
    }
}

struct PickRow
{
    int32_t Picks;
    const char* Top;
    // -1 when the pick count has no paying row. A cell that only returns the stake counts as
    // paying, which is why a 2-spot starts at 1 hit.
    int32_t FirstPaying;
    const char* Cap;
};

class KenoBoardPickRows : public KenoBoardTest, public ::testing::WithParamInterface<PickRow>
{
};

TEST_P(KenoBoardPickRows, TopFirstPayingHitsAndCapFollowThePickCount)
{
    const PickRow& row = GetParam();
    EXPECT_EQ(KenoBoard::TopMultiple(row.Picks), D(row.Top));
    EXPECT_EQ(KenoBoard::FirstPayingHits(row.Picks), row.FirstPaying);
    EXPECT_EQ(KenoBoard::MaxStake(row.Picks), D(row.Cap));
}

// In each row the cap times the top multiple stays at or under 200000: 30 times 6500 is 195000,
// and 100 times 2000 is 200000. The counts 0, 11 and -1 lie outside the table and give zeros and
// -1.
INSTANTIATE_TEST_SUITE_P(
    Table, KenoBoardPickRows,
    ::testing::Values(PickRow{0, "0", -1, "0"}, PickRow{1, "3.88", 1, "50000"},
                      PickRow{2, "9.82", 1, "20000"}, PickRow{3, "30", 2, "6500"},
                      PickRow{4, "100", 2, "2000"}, PickRow{5, "300", 3, "650"}, PickRow{6, "700", 3, "280"},
                      PickRow{7, "1500", 3, "130"}, PickRow{8, "3000", 4, "60"}, PickRow{9, "5000", 4, "40"},
                      PickRow{10, "10000", 5, "20"}, PickRow{11, "0", -1, "0"}, PickRow{-1, "0", -1, "0"}),
    TestNames::From([](const PickRow& r) { return "picks " + std::to_string(r.Picks); }));

struct PayRow
{
    const char* Why;
    Outcomes Published;
    int32_t Picks;
    int32_t Hits;
    const char* Pays;
};

class KenoBoardPayouts : public KenoBoardTest, public ::testing::WithParamInterface<PayRow>
{
};

TEST_P(KenoBoardPayouts, PublishedRungsTakeTheirPickCountOffTheBuiltInTable)
{
    const PayRow& row = GetParam();
    // An empty map adopts nothing, so after the fixture's reset those rows read the built-in
    // table.
    KenoBoard::AdoptPublished(row.Published);
    EXPECT_EQ(KenoBoard::PayoutFor(row.Picks, row.Hits), D(row.Pays)) << row.Why;
}

// One published rung within the pick count takes over the whole row: with only k3_h3 published, 2
// hits on a 3-spot pay 0 instead of the built-in 3.99. A rung past the row, such as k3_h5, is
// found when asked for directly but leaves the 3.99 in place. Pick counts 0 and 11 pay nothing
// even when a rung is published for them.
INSTANTIATE_TEST_SUITE_P(
    Table, KenoBoardPayouts,
    ::testing::Values(
        PayRow{"one hit on a 2-spot returns the stake", {}, 2, 1, "1"},
        PayRow{"no hit on a 2-spot pays nothing", {}, 2, 0, "0"},
        PayRow{"a built-in cell", {}, 10, 5, "8.45"}, PayRow{"more hits than picks", {}, 3, 4, "0"},
        PayRow{"negative hits", {}, 3, -1, "0"}, PayRow{"no picks", {{"k0_h0", "5"}}, 0, 0, "0"},
        PayRow{"eleven picks", {{"k11_h1", "5"}}, 11, 1, "0"},
        PayRow{"a published rung is used", {{"k3_h3", "50"}}, 3, 3, "50"},
        PayRow{"its unpublished cells pay nothing", {{"k3_h3", "50"}}, 3, 2, "0"},
        PayRow{"other pick counts keep the built-in row", {{"k3_h3", "50"}}, 4, 2, "1.49"},
        PayRow{"a published no-hit rung alone takes the row", {{"k3_h0", "0"}}, 3, 2, "0"},
        PayRow{"a rung beyond the pick count is read as published", {{"k3_h5", "7"}}, 3, 5, "7"},
        PayRow{"but does not take the row", {{"k3_h5", "7"}}, 3, 2, "3.99"},
        PayRow{"a negative published value is returned unchanged", {{"k5_h5", "-2"}}, 5, 5, "-2"},
        PayRow{"texts with signs, spaces and groups", {{"k6_h6", " 1,200.50 "}}, 6, 6, "1200.50"},
        PayRow{"unparsable texts leave nothing published", {{"k3_h3", "lots"}}, 3, 2, "3.99"}),
    TestNames::From(&PayRow::Why));

TEST_F(KenoBoardTest, PublishedRungsLeaveTopAndFirstPayingOnTheBuiltInTable)
{
    // Read from these rungs, the top would be 900 and the first paying count 2; both stay at the
    // built-in 300 and 3.
    KenoBoard::AdoptPublished({{"k5_h5", "900"}, {"k5_h2", "1"}});
    EXPECT_EQ(KenoBoard::TopMultiple(5), D("300"));
    EXPECT_EQ(KenoBoard::FirstPayingHits(5), 3);
    EXPECT_TRUE(KenoBoard::AnyPublishedFor(5));
    EXPECT_FALSE(KenoBoard::AnyPublishedFor(4));
    EXPECT_FALSE(KenoBoard::AnyPublishedFor(-3));
}

TEST_F(KenoBoardTest, AnEmptyMapKeepsWhatAnEarlierScreenAdopted)
{
    EXPECT_TRUE(KenoBoard::AdoptPublished({{"k2_h2", "9"}}));
    // False means nothing was adopted, and the 9 from the call before still pays.
    EXPECT_FALSE(KenoBoard::AdoptPublished({}));
    EXPECT_EQ(KenoBoard::PayoutFor(2, 2), D("9"));

    // A new map replaces the old one whole.
    EXPECT_TRUE(KenoBoard::AdoptPublished({{"k1_h1", "3.5"}}));
    // 9.82 is the built-in cell, so the earlier k2_h2 was not merged into the new map.
    EXPECT_EQ(KenoBoard::PayoutFor(2, 2), D("9.82"));
    EXPECT_EQ(KenoBoard::Published().size(), 1u);
}

TEST_F(KenoBoardTest, RungKeysAndLabels)
{
    EXPECT_EQ(KenoBoard::RungKey(1, 0), "k1_h0");
    EXPECT_EQ(KenoBoard::RungKey(10, 10), "k10_h10");
    // Zero and negative values show a dash, whole values lose their decimals, and others get two
    // places, so 2.5 reads 2.50.
    const std::vector<std::pair<const char*, const char*>> labels = {
        {"0", "\u2014"},    {"-2", "\u2014"}, {"1.00", "1"},   {"30", "30"},
        {"10000", "10000"}, {"3.88", "3.88"}, {"2.5", "2.50"}, {"8.45", "8.45"},
    };
    for (const auto& [value, text] : labels)
        EXPECT_EQ(KenoBoard::Label(D(value)), text) << value;
    EXPECT_EQ(KenoBoard::MinStake(), Decimal(10));
}

} // namespace
} // namespace Casino::Games::Keno
