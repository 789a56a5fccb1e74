// The tier vocabulary: every key's label, skin, meter and note, in the fixed order, and what a
// key outside the table falls to (gold is tried first, then silver, else bronze).
#include "Games/Cases/CasesTiers.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::Cases {
namespace {

// Pins the tier order and, for each key, the label, skin, meter and note that CasesTiers returns.
// The table test asks four separate lookups about the same key, so they must agree on which tier
// it belongs to, including for keys that match no tier.
TEST(CasesTiers, RunInTheFixedOrder)
{
    // Fatal on purpose: the lines below index up to 2 and would read past a shorter table.
    ASSERT_EQ(CasesTiers::All.size(), 3U);
    EXPECT_EQ(CasesTiers::All[0], "bronze");
    EXPECT_EQ(CasesTiers::All[1], "silver");
    EXPECT_EQ(CasesTiers::All[2], "gold");
}

struct TierRow
{
    const char* Why;
    const char* Key;
    const char* Label;
    CaseSkin Skin;
    int32_t Lit;
    const char* Note;
};

class CasesTierTable : public ::testing::TestWithParam<TierRow>
{
};

TEST_P(CasesTierTable, ReadsItsRow)
{
    const TierRow& row = GetParam();
    EXPECT_EQ(CasesTiers::TierLabel(row.Key), row.Label);
    EXPECT_EQ(CasesTiers::SkinOf(row.Key), row.Skin);
    EXPECT_EQ(CasesTiers::MeterLit(row.Key), row.Lit);
    // Checked apart from the exact count, so a smaller MeterCells fails here even if the lit
    // counts stay the same.
    EXPECT_LE(CasesTiers::MeterLit(row.Key), CasesTiers::MeterCells);
    EXPECT_EQ(CasesTiers::TierNote(row.Key), row.Note);
}

constexpr const char* kBronzeNote = "Low volatility \u2014 the steadiest case, and the smallest top prize.";
constexpr const char* kSilverNote =
    "Medium volatility \u2014 fewer prizes than Bronze, bigger ones when they land.";
constexpr const char* kGoldNote =
    "Very high volatility \u2014 most Gold cases hold nothing, the rarest holds "
    "the biggest prize in the game.";

// The last four rows cover the fallback. Matching neither folds case nor trims, so "Gold" and
// "silver " with its trailing space both come out as bronze in all four lookups.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesTierTable,
    ::testing::Values(
        TierRow{"bronze", "bronze", "BRONZE", CaseSkin::Bronze, 3, kBronzeNote},
        TierRow{"silver", "silver", "SILVER", CaseSkin::Silver, 5, kSilverNote},
        TierRow{"gold", "gold", "GOLD", CaseSkin::Gold, 9, kGoldNote},
        TierRow{"an empty key is bronze", "", "BRONZE", CaseSkin::Bronze, 3, kBronzeNote},
        TierRow{"keys compare exactly so Gold is bronze", "Gold", "BRONZE", CaseSkin::Bronze, 3, kBronzeNote},
        TierRow{"an unknown key is bronze", "platinum", "BRONZE", CaseSkin::Bronze, 3, kBronzeNote},
        TierRow{"a padded key is bronze", "silver ", "BRONZE", CaseSkin::Bronze, 3, kBronzeNote}),
    TestNames::From(&TierRow::Why));

} // namespace
} // namespace Casino::Games::Cases
