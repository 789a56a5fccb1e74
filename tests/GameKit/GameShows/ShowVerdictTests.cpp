/*
 * Checks how a settled round turns into the banner shown for it. Each row's bets are written as
 * wire JSON, parsed into a settlement, summed by ShowTotals::Of and then judged by
 * ShowVerdict::Of, which gives a kind, a word and an amount. The last test checks the sums without
 * a verdict, so a wrong total can be told from a wrong judgement.
 */
#include "GameKit/GameShows/ShowVerdict.h"

#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Games::GameShows {
namespace {

using Client::Framework::ResultVerdict;

// A settlement of bets given as (stake, payout, multiplier).
Models::RoundSettledEvent Settled(const std::vector<std::vector<const char*>>& bets)
{
    // Each inner list needs three entries, as they are read by index without a check. No bets at
    // all still gives valid JSON, an empty array.
    std::string json = R"({"roundId":3,"bets":[)";
    for (size_t i = 0; i < bets.size(); ++i) {
        if (i > 0) json += ",";
        json += R"({"stake":")" + std::string(bets[i][0]) + R"(","payout":")" + bets[i][1] +
                R"(","multiplier":")" + bets[i][2] + R"("})";
    }
    json += "]}";
    return Models::RoundSettledEvent::FromJson(Net::JsonValue::Parse(json), 0.0);
}

struct VerdictRow
{
    const char* Why;
    std::vector<std::vector<const char*>> Bets;
    // True where a payout that is above zero but not above the stake reads as Push; false where it
    // reads as Lost. A payout of zero is Lost either way.
    bool PartBack;
    ResultVerdict Kind;
    std::string_view Word;
    // The payout for Won and Push, the stake for Lost, zero when there were no bets.
    const char* Amount;
};

class ShowVerdictOf : public ::testing::TestWithParam<VerdictRow>
{
};

TEST_P(ShowVerdictOf, NamesTheBannerAndItsAmount)
{
    const VerdictRow& row = GetParam();
    const ShowVerdict verdict = ShowVerdict::Of(ShowTotals::Of(Settled(row.Bets)), row.PartBack);
    EXPECT_EQ(verdict.Kind, row.Kind);
    EXPECT_EQ(verdict.Word, row.Word);
    EXPECT_EQ(verdict.Amount, Models::Money::Parse(row.Amount));
}

// The verdict looks at the sums, not at single bets: in the two-bet row one bet doubles its 10,
// yet 20 paid against 20 staked is no win.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowVerdictOf,
    ::testing::Values(
        VerdictRow{"no bets shows no banner", {}, false, ResultVerdict::None, "", "0"},
        VerdictRow{
            "a win shows the payout", {{"100", "196", "1.96"}}, true, ResultVerdict::Won, "WON", "196"},
        VerdictRow{"the money wheels read a payout equal to the stake as lost",
                   {{"10", "0", "0"}, {"10", "20", "2"}},
                   false,
                   ResultVerdict::Lost,
                   "LOST",
                   "20"},
        VerdictRow{"a part back on the money wheels is lost too",
                   {{"100", "50", "0.5"}},
                   false,
                   ResultVerdict::Lost,
                   "LOST",
                   "100"},
        VerdictRow{"colour prediction gives part of it back",
                   {{"100", "50", "0.5"}},
                   true,
                   ResultVerdict::Push,
                   "PART BACK",
                   "50"},
        VerdictRow{"colour prediction's stake back is part back",
                   {{"100", "100", "1"}},
                   true,
                   ResultVerdict::Push,
                   "PART BACK",
                   "100"},
        VerdictRow{"nothing back is lost with the stake",
                   {{"100", "0", "0"}},
                   true,
                   ResultVerdict::Lost,
                   "LOST",
                   "100"}),
    TestNames::From(&VerdictRow::Why));

TEST(ShowTotals, SumsTheBetsAndKeepsTheBestMultiplier)
{
    // Staked is 10 + 25.5 + 5 = 40.5 and paid is 0 + 102 + 10 = 112. The best multiplier sits in
    // the middle, so taking the first or the last one would fail.
    const ShowTotals totals =
        ShowTotals::Of(Settled({{"10", "0", "0"}, {"25.5", "102", "4"}, {"5", "10", "2"}}));
    EXPECT_EQ(totals.Count, 3);
    EXPECT_EQ(totals.Staked, Models::Money::Parse("40.5"));
    EXPECT_EQ(totals.Paid, Models::Money::Parse("112"));
    EXPECT_EQ(totals.Best, Models::Multiplier::FromJson(Net::JsonValue::Str("4")));
}

} // namespace
} // namespace Casino::Games::GameShows
