/*
 * Checks the machine catalogue through its public lookups, without spinning anything. One
 * parameterised suite asks a chosen machine for a key's mark, label and count; another runs the
 * same consistency checks over what SlotsMachines::All() returns. The plain tests pin what differs
 * by machine: group keys, strip wrapping, the Diwali bonus, and the order of slugs and ids.
 * Expected values are written out by hand, so a change to a strip or a symbol table has to be
 * matched here.
 */
#include "Games/SlotsBatch/SlotsMachines.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Casino::Games::SlotsBatch {
namespace {

using M = SlotsBatchMark;

// One lookup and its three expected answers. Machine is held by reference, so the object an
// accessor returns must outlive the case.
struct LookupCase
{
    // Feeds both the test's name and its failure message, so keep it different from row to row.
    const char* Why;
    const SlotsMachine& Machine;
    std::string Key;
    SlotsBatchMark Mark;
    std::string Label;
    int32_t Count;
};

class SlotsMachineLookupTest : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(SlotsMachineLookupTest, ReadsMarkLabelAndCountOfAKey)
{
    const LookupCase& c = GetParam();
    // The three answers follow one pattern for keys the machine lacks: a foreign key gives
    // Unknown, its own text as label and a count of 0, while the empty key gives None rather than
    // Unknown.
    EXPECT_EQ(c.Machine.MarkOf(c.Key), c.Mark) << c.Why;
    EXPECT_EQ(c.Machine.LabelOf(c.Key), c.Label) << c.Why;
    EXPECT_EQ(c.Machine.CountOn(c.Key), c.Count) << c.Why;
}

// CRACKER is asked of all five machines because only Diwali knows it. Its count of 4 agrees with
// the stops 3, 7, 12 and 18 checked in DiwaliBonusShape.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SlotsMachineLookupTest,
    ::testing::Values(
        LookupCase{"the cracker is Diwali's bonus", SlotsMachines::DiwaliRockets(), "CRACKER", M::Cracker,
                   "CRACKER", 4},
        LookupCase{"no bonus elsewhere", SlotsMachines::Volt77(), "CRACKER", M::Unknown, "CRACKER", 0},
        LookupCase{"no bonus on the fruit", SlotsMachines::FruitBazaar(), "CRACKER", M::Unknown, "CRACKER",
                   0},
        LookupCase{"no bonus on the gems", SlotsMachines::RanisJewels(), "CRACKER", M::Unknown, "CRACKER", 0},
        LookupCase{"no bonus at the cricket", SlotsMachines::SuperOverSpins(), "CRACKER", M::Unknown,
                   "CRACKER", 0},
        LookupCase{"an empty key paints nothing", SlotsMachines::Volt77(), "", M::None, "", 0},
        LookupCase{"keys are case-sensitive", SlotsMachines::Volt77(), "volt", M::Unknown, "volt", 0},
        LookupCase{"the cell's wire key", SlotsMachines::Volt77(), "BATTERY", M::Battery, "CELL", 3},
        LookupCase{"double sevens", SlotsMachines::Volt77(), "SEVEN77", M::DoubleSeven, "DOUBLE 77", 2},
        LookupCase{"the wild's label", SlotsMachines::Volt77(), "VOLT", M::Bolt, "VOLT BOLT", 1},
        LookupCase{"a foreign key comes back unchanged", SlotsMachines::Volt77(), "MANGO", M::Unknown,
                   "MANGO", 0},
        LookupCase{"mango is the fruit's commonest", SlotsMachines::FruitBazaar(), "MANGO", M::Mango, "MANGO",
                   5},
        LookupCase{"the crown", SlotsMachines::RanisJewels(), "CROWN", M::Crown, "CROWN", 1},
        LookupCase{"the trophy", SlotsMachines::SuperOverSpins(), "TROPHY", M::Trophy, "TROPHY", 1},
        LookupCase{"the rocket", SlotsMachines::DiwaliRockets(), "ROCKET", M::Rocket, "ROCKET", 1}),
    TestNames::From(&LookupCase::Why));

TEST(SlotsMachineTest, GroupKeysAreWireKeysNotLabels)
{
    const SlotsMachine& volt = SlotsMachines::Volt77();
    // BATTERY is the key and CELL its label, so a lookup that went by label would swap these two
    // answers.
    EXPECT_TRUE(volt.IsGroup("BATTERY"));
    EXPECT_FALSE(volt.IsGroup("CELL"));
    EXPECT_FALSE(volt.IsGroup("VOLT"));
    EXPECT_TRUE(SlotsMachines::DiwaliRockets().IsGroup("DIYA"));
    EXPECT_FALSE(SlotsMachines::DiwaliRockets().IsGroup("CRACKER"));
}

TEST(SlotsMachineTest, KeyAtWrapsBothWays)
{
    const SlotsMachine& volt = SlotsMachines::Volt77();
    // VOLT stands once on this strip, so 13, 33 and -7 must all reach the same stop: 33 - 20 = 13
    // and -7 + 20 = 13. The negative cases matter because % keeps the sign in C++, so a bare
    // remainder would give -7.
    EXPECT_EQ(volt.KeyAt(13), "VOLT");
    EXPECT_EQ(volt.KeyAt(33), "VOLT");
    EXPECT_EQ(volt.KeyAt(-7), "VOLT");
    EXPECT_EQ(volt.KeyAt(-1), "SPARK");
    // 20 is the first index past the end and comes round to stop 0.
    EXPECT_EQ(volt.KeyAt(20), "FUSE");
}

// What the five rows share, checked on each: a typo in a strip or a symbol table shows here.
class SlotsCatalogueRowTest : public ::testing::TestWithParam<const SlotsMachine*>
{
};

TEST_P(SlotsCatalogueRowTest, RowHoldsTogether)
{
    const SlotsMachine& m = *GetParam();
    // Together with the count of 1 below, this makes stop 13 the wild's only place on the strip.
    EXPECT_EQ(m.Strip[13], m.Wild) << m.Slug;
    EXPECT_EQ(m.CountOn(m.Wild), 1) << m.Slug;
    // Stops the test here on an empty table, since front() on an empty vector is undefined.
    ASSERT_FALSE(m.Symbols.empty());
    EXPECT_EQ(m.Symbols.front().Key, m.Wild) << "the wild leads the board";
    // Compares addresses, so it relies on All() pointing at the very object the accessor returns.
    EXPECT_EQ(m.Bonus.has_value(), &m == &SlotsMachines::DiwaliRockets()) << m.Slug;
    // Every stop is a symbol of this machine (or its bonus), every symbol stands on the strip.
    for (const std::string& key : m.Strip) {
        // Both marks are ruled out because they come from different mistakes: Unknown from a
        // misspelt key, None from a blank stop.
        EXPECT_NE(m.MarkOf(key), M::Unknown) << m.Slug << " " << key;
        EXPECT_NE(m.MarkOf(key), M::None) << m.Slug;
    }
    // A set drops repeats, so two symbols sharing a mark leave it smaller than the symbol table.
    std::set<SlotsBatchMark> marks;
    for (const SlotsSymbol& s : m.Symbols) {
        EXPECT_GT(m.CountOn(s.Key), 0) << m.Slug << " " << s.Key;
        EXPECT_GE(static_cast<int32_t>(s.Mark), 1);
        EXPECT_LE(static_cast<int32_t>(s.Mark), 34);
        marks.insert(s.Mark);
    }
    EXPECT_EQ(marks.size(), m.Symbols.size()) << "one art per symbol";
    for (const std::string& key : m.GroupSymbols)
        EXPECT_GT(m.CountOn(key), 0) << m.Slug << " " << key;
    EXPECT_FALSE(m.MachineId.empty());
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(m.Slug.rfind("slots_", 0), 0u);
}

// The rows come from All() itself, so a machine added there is checked without an edit here.
INSTANTIATE_TEST_SUITE_P(Catalogue, SlotsCatalogueRowTest, ::testing::ValuesIn(SlotsMachines::All()),
                         TestNames::From([](const SlotsMachine* m) { return m->Slug; }));

TEST(SlotsCatalogueTest, DiwaliBonusShape)
{
    const std::optional<SlotsBonusShape>& bonus = SlotsMachines::DiwaliRockets().Bonus;
    // Must come before the dereferences below, which are undefined on an empty optional.
    ASSERT_TRUE(bonus.has_value());
    EXPECT_EQ(bonus->Symbol, "CRACKER");
    EXPECT_EQ(bonus->ReelRules[0], "row1");
    EXPECT_EQ(bonus->ReelRules[1], "any");
    EXPECT_EQ(bonus->ReelRules[2], "row1");
    EXPECT_EQ(bonus->FreeSpins, 5);
    EXPECT_EQ(bonus->SpinMultiplier, 5);
    const SlotsMachine& diwali = SlotsMachines::DiwaliRockets();
    // With the count of 4 in the lookup cases, these stops are all the crackers on the strip.
    for (int32_t stop : {3, 7, 12, 18})
        EXPECT_EQ(diwali.Strip[static_cast<std::size_t>(stop)], "CRACKER");
}

TEST(SlotsCatalogueTest, SlugsAndIdsInCatalogueOrder)
{
    const std::vector<std::pair<std::string, std::string>> expected{{"slots_volt77", "volt77"},
                                                                    {"slots_fruit_bazaar", "fruit_bazaar"},
                                                                    {"slots_gems", "gems"},
                                                                    {"slots_cricket", "cricket"},
                                                                    {"slots_diwali", "diwali"}};
    // Guards the loop, which indexes All() by the length of the expected list.
    ASSERT_EQ(SlotsMachines::All().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(SlotsMachines::All()[i]->Slug, expected[i].first);
        EXPECT_EQ(SlotsMachines::All()[i]->MachineId, expected[i].second);
        // World numbers follow catalogue order starting from 1: index 0 gives 1, and Diwali at
        // index 4 gives 5.
        EXPECT_EQ(static_cast<int32_t>(SlotsMachines::All()[i]->World), static_cast<int32_t>(i) + 1);
    }
}

} // namespace
} // namespace Casino::Games::SlotsBatch
