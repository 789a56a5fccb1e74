/*
 * Pins the Sic Bo bet table and the reading of a three-dice result. The board test checks size,
 * uniqueness, group sizes, a few fixed positions and group order, which together hold the layout
 * without spelling out each key. The outcome suite parses each row's JSON, builds an SbOutcome
 * from it and compares the fields and IsPresent() with the row.
 */
#include "Games/SicBo/SbBoard.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace Casino::Games::SicBo {
namespace {

TEST(SbBoard, ListsTheFiftyTwoKeysInBoardOrder)
{
    const auto& all = SbBoard::All();
    // Stops the test on a wrong size, because the fixed indexes below reach all[51].
    ASSERT_EQ(all.size(), 52U);
    std::set<std::string> keys;
    // Indexing the map with a group that has no bets yields 0, so a missing group fails its count
    // below instead of throwing.
    std::map<SbGroup, int> perGroup;
    for (const SbBet& bet : all) {
        keys.insert(bet.Key);
        ++perGroup[bet.Group];
    }
    EXPECT_EQ(keys.size(), 52U) << "no key twice";
    EXPECT_EQ(perGroup[SbGroup::Main], 5);
    EXPECT_EQ(perGroup[SbGroup::Totals], 14);
    EXPECT_EQ(perGroup[SbGroup::Triples], 6);
    EXPECT_EQ(perGroup[SbGroup::Pairs], 6);
    // Two different faces out of six, order ignored: 6 * 5 / 2 = 15.
    EXPECT_EQ(perGroup[SbGroup::Combos], 15);
    EXPECT_EQ(perGroup[SbGroup::Faces], 6);
    EXPECT_EQ(all[0].Key, "small");
    EXPECT_EQ(all[1].Key, "any_triple") << "any triple sits between small and big";
    EXPECT_EQ(all[2].Key, "big");
    // Positions follow from the group sizes: five main bets fill 0 to 4, so the fourteen totals
    // run from 5 to 18, and total_4 and total_17 are their ends.
    EXPECT_EQ(all[5].Key, "total_4");
    EXPECT_EQ(all[18].Key, "total_17");
    EXPECT_EQ(all[31].Key, "combo_1_2");
    EXPECT_EQ(all[45].Key, "combo_5_6");
    EXPECT_EQ(all[51].Key, "face_6");
    // Near misses that must stay off the board. Totals 3 and 18 have no bet, a combo names two
    // different faces with the lower first, and faces run from 1 to 6.
    for (const char* absent : {"total_3", "total_18", "combo_1_1", "combo_2_1", "triple_0", "face_7"})
        EXPECT_EQ(keys.count(absent), 0U) << absent;
    // Groups run in tab order, never interleaved.
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LE(static_cast<int>(all[i - 1].Group), static_cast<int>(all[i].Group)) << all[i].Key;
}

TEST(SbBoard, LimitsAreTheTablesOwn)
{
    EXPECT_EQ(SbBoard::MinStake(), Models::Money::Parse("10"));
    EXPECT_EQ(SbBoard::MaxRoundTotal(), Models::Money::Parse("150000"));
}

// First, Second, Third and Total are the values expected after reading; a 0 die stands for one
// that was absent or unreadable.
struct OutcomeRow
{
    const char* Why;
    const char* Json;
    int First, Second, Third, Total;
    bool Triple, Present;
};

class SbOutcomeRead : public ::testing::TestWithParam<OutcomeRow>
{
};

TEST_P(SbOutcomeRead, ReadsWhatTheServerSent)
{
    const OutcomeRow& row = GetParam();
    const SbOutcome o = SbOutcome::FromJson(Net::JsonValue::Parse(row.Json));
    EXPECT_EQ(o.First, row.First);
    EXPECT_EQ(o.Second, row.Second);
    EXPECT_EQ(o.Third, row.Third);
    EXPECT_EQ(o.Total, row.Total);
    EXPECT_EQ(o.IsTriple, row.Triple);
    EXPECT_EQ(o.IsPresent(), row.Present);
}

// Total and triple flag are copied, not derived: dice 1, 2, 3 add up to 6, yet the sent 15 and
// true are kept. One die reading 0 is enough to make the roll not present, whatever the total
// says.
INSTANTIATE_TEST_SUITE_P(
    Table, SbOutcomeRead,
    ::testing::Values(
        OutcomeRow{"a triple", R"({"dice":[3,3,3],"total":9,"triple":true})", 3, 3, 3, 9, true, true},
        OutcomeRow{"two dice are not a roll", R"({"dice":[2,5]})", 2, 5, 0, 0, false, false},
        OutcomeRow{"a total without dice is not present", R"({"total":11})", 0, 0, 0, 11, false, false},
        OutcomeRow{"a total and a flag are taken as sent", R"({"dice":[1,2,3],"total":15,"triple":true})", 1,
                   2, 3, 15, true, true},
        OutcomeRow{"an unreadable die reads 0", R"({"dice":["x",4,4],"total":12})", 0, 4, 4, 12, false,
                   false},
        OutcomeRow{"numeric texts read leniently", R"({"dice":["6","5","4"],"total":"15"})", 6, 5, 4, 15,
                   false, true},
        OutcomeRow{"null is no outcome", "null", 0, 0, 0, 0, false, false},
        OutcomeRow{"an empty object is no outcome", "{}", 0, 0, 0, 0, false, false}),
    TestNames::From(&OutcomeRow::Why));

} // namespace
} // namespace Casino::Games::SicBo
