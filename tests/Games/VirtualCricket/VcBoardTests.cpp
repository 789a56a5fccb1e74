/*
 * Prices the whole cricket card a second time from its delivery weights, then checks the card's
 * names, wire texts and printed figures against fixed values. InningsModel walks one innings in
 * exact whole numbers, and ModelChances pairs that innings with itself to get the match markets.
 * The weights are read from VcBoard, so the model shows that the stated chances follow from them,
 * while the literal figures in the text tests pin some of the results. The card tests compare by
 * position with a handwritten table, so the order of the rows counts as much as their content.
 */
#include "Games/VirtualCricket/VcBoard.h"

#include "Platform/Core/Decimal.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualCricket {
namespace {

using Platform::Decimal;

// One innings of the delivery model walked ball by ball, every path weighed exactly: each ball
// is one of the card's outcomes with its weight in percent, and the innings stops at its second
// wicket or its sixth ball. A path of n balls weighs the product of its weights times 100^(6 - n),
// so every weight counts in units of 100^-6 and the whole innings adds up to 100^6.
struct InningsModel
{
    // The weight of certainty for one innings. It fits in 64 bits, but the product of two innings
    // can reach 10^24 and does not, which is why pairs are multiplied as Decimal.
    static constexpr uint64_t kWhole = 1'000'000'000'000ULL; // 100^6

    // Weight by run total, up to 36 for six sixes. A total that no path reaches has no entry: 35
    // is missing, since five sixes and a four make 34.
    std::map<int32_t, uint64_t> ByRuns;
    uint64_t WithoutSix = 0;
    uint64_t WithoutWicket = 0;
    // Starts at the full length so that a shorter path can lower it; LongestBalls starts at 0 so
    // that a path can raise it.
    int32_t ShortestBalls = VcBoard::kBallsPerInnings;
    int32_t LongestBalls = 0;

    // Starts before the first ball with weight 1, the neutral factor of a product. The tallies
    // already hold their initial values when the body runs.
    InningsModel() { Walk(0, 0, 0, false, 1); }

    // Follows one path and branches on the outcomes of the next ball, multiplying in the weight of
    // each. The state is passed by value, so one branch cannot disturb another, and the tallies
    // change only where a path ends.
    void Walk(int32_t balls, int32_t runs, int32_t wickets, bool six, uint64_t weight)
    {
        if (wickets == 2 || balls == 6) {
            // Brings a short path to the common unit. Two wickets off the first two balls weigh 7
            // x 7 = 49, times 100 for each of the four balls not bowled: 4,900,000,000 of 10^12,
            // or 0.0049. Without this the paths would not add up to kWhole.
            for (int32_t left = balls; left < 6; ++left)
                weight *= 100;
            ByRuns[runs] += weight;
            if (!six) WithoutSix += weight;
            if (wickets == 0) WithoutWicket += weight;
            ShortestBalls = std::min(ShortestBalls, balls);
            LongestBalls = std::max(LongestBalls, balls);
            return;
        }
        for (std::size_t i = 0; i < VcBoard::DeliveryOutcomes.size(); ++i) {
            const std::string_view ball = VcBoard::DeliveryOutcomes[i];
            const auto w = static_cast<uint64_t>(VcBoard::DeliveryWeights[i]);
            // The wicket is tested first because runs are read from the digit itself: '4' - '0' is
            // 4, while 'W' has no such value. This works for outcomes of one digit.
            if (ball == "W")
                Walk(balls + 1, runs, wickets + 1, six, weight * w);
            else
                Walk(balls + 1, runs + (ball[0] - '0'), wickets, six || ball == "6", weight * w);
        }
    }

    // A weight of one innings as a chance.
    [[nodiscard]] static Decimal One(uint64_t weight) { return Decimal(weight) / Decimal(kWhole); }
    // A product of two innings' weights (units of 100^-12) as a chance; exact in the decimal.
    [[nodiscard]] static Decimal Both(const Decimal& weight)
    {
        // One division for each innings, as the unit here is 100^-12.
        return weight / Decimal(kWhole) / Decimal(kWhole);
    }
};

// A chance to ten places, rounded half to even.
std::string TenPlaces(const Decimal& chance)
{
    // The fixed pattern keeps trailing zeros, so equal chances give equal text: 0.25 reads
    // 0.2500000000.
    return chance.Round(10).ToString("0.0000000000");
}

// Every selection's chance worked from the model: the two innings are independent and alike.
std::map<std::string, Decimal> ModelChances()
{
    const InningsModel innings;
    Decimal aWins;
    Decimal tie;
    std::map<std::string, Decimal> totals;
    const auto& lines = VcBoard::TotalLines();
    for (const auto& [a, wa] : innings.ByRuns)
        for (const auto& [b, wb] : innings.ByRuns) {
            // The innings are independent, so a pair of run totals weighs the product of the two
            // weights.
            const Decimal both = Decimal(wa) * Decimal(wb);
            if (a > b) aWins += both;
            if (a == b) tie += both;
            for (const Decimal& line : lines) {
                // The key carries the line in tenths, without its point: 18.5 x 10 = 185 gives
                // total_over_185.
                const std::string tenths = std::to_string((line * Decimal(10)).Truncate().ToInt64());
                // The lines end in .5, so a whole total falls on one side and no pair is left out:
                // 18 is under 18.5 and 19 is over.
                const bool over = Decimal(a + b) > line;
                totals[(over ? "total_over_" : "total_under_") + tenths] += both;
            }
        }
    std::map<std::string, Decimal> chances;
    chances["result_a"] = InningsModel::Both(aWins);
    // Both sides draw from the same distribution, so b beats a as often as a beats b and one tally
    // serves both.
    chances["result_b"] = InningsModel::Both(aWins);
    chances["result_tie"] = InningsModel::Both(tie);
    for (const auto& [key, weight] : totals)
        chances[key] = InningsModel::Both(weight);

    // Both ends are included and the bands meet without a gap, so the four of one team add up to
    // certainty. 36 closes the open band because six sixes are the most an innings can hold.
    struct Band
    {
        const char* Key;
        int32_t Low;
        int32_t High;
    };
    for (const Band band :
         {Band{"0_6", 0, 6}, Band{"7_10", 7, 10}, Band{"11_15", 11, 15}, Band{"16_plus", 16, 36}}) {
        uint64_t weight = 0;
        for (const auto& [runs, w] : innings.ByRuns)
            if (runs >= band.Low && runs <= band.High) weight += w;
        chances[std::string("a_band_") + band.Key] = InningsModel::One(weight);
        chances[std::string("b_band_") + band.Key] = InningsModel::One(weight);
    }

    // No six in the match means none in either innings, hence the square; a six being hit is the
    // remainder.
    const Decimal noSix = InningsModel::Both(Decimal(innings.WithoutSix) * Decimal(innings.WithoutSix));
    chances["six_yes"] = Decimal(1) - noSix;
    chances["six_no"] = noSix;
    const Decimal noWicket =
        InningsModel::Both(Decimal(innings.WithoutWicket) * Decimal(innings.WithoutWicket));
    chances["wkt_none"] = noWicket;
    // Splits the chance that a wicket falls by the method weights. Caught weighs 45, so it gets (1
    // - 0.4185962975) x 45 / 100, about 0.26163.
    for (std::size_t i = 0; i < VcBoard::MethodKeys.size(); ++i)
        chances["wkt_" + std::string(VcBoard::MethodKeys[i])] =
            (Decimal(1) - noWicket) * Decimal(VcBoard::MethodWeights[i]) / Decimal(100);
    return chances;
}

TEST(VcBoardModel, EveryChanceIsTheDeliveryModelsToTenPlaces)
{
    const std::map<std::string, Decimal> model = ModelChances();
    ASSERT_EQ(VcBoard::All().size(), VcBoard::kSelectionCount);
    // With equal counts and distinct card keys, finding each card key below also proves that the
    // model has no key the card lacks.
    ASSERT_EQ(model.size(), VcBoard::kSelectionCount) << "the model prices every selection of the card";
    for (const VcBet& bet : VcBoard::All()) {
        const auto found = model.find(bet.Key());
        ASSERT_NE(found, model.end()) << bet.Key();
        // The card states a double and the model an exact decimal, so both are rounded to the same
        // ten places before they are compared.
        EXPECT_EQ(TenPlaces(found->second), TenPlaces(Decimal::FromDouble(bet.Probability())))
            << bet.Key() << " is exactly " << found->second.ToString();
    }
}

TEST(VcBoardModel, AnInningsLastsTwoToSixBallsAndNoWicketIsTwelveCleanBalls)
{
    const InningsModel innings;
    EXPECT_EQ(innings.ShortestBalls, 2);
    EXPECT_EQ(innings.LongestBalls, 6);
    // The type of the start value is the type of the sum: a plain 0 would add in int, which cannot
    // hold 10^12.
    const uint64_t whole =
        std::accumulate(innings.ByRuns.begin(), innings.ByRuns.end(), uint64_t{0},
                        [](uint64_t sum, const auto& entry) { return sum + entry.second; });
    EXPECT_EQ(whole, InningsModel::kWhole) << "the paths of one innings add up to certainty";
    // 0.93^12 by hand: one clean ball is 93 in 100, twelve of them.
    Decimal clean(1);
    // Without a wicket both innings run their full six balls, which makes twelve; 93 is 100 less
    // the wicket's weight of 7.
    for (int ball = 0; ball < 12; ++ball)
        clean = clean * Decimal(93) / Decimal(100);
    EXPECT_EQ(TenPlaces(clean), TenPlaces(Decimal::FromDouble(VcBoard::Find("wkt_none")->Probability())));
}

// The model depends on this total: it pads short paths with hundreds and takes 100^6 as certainty,
// so other totals would break its prices.
TEST(VcBoardModel, TheWeightsArePercents)
{
    EXPECT_EQ(std::accumulate(VcBoard::DeliveryWeights.begin(), VcBoard::DeliveryWeights.end(), 0), 100);
    EXPECT_EQ(std::accumulate(VcBoard::MethodWeights.begin(), VcBoard::MethodWeights.end(), 0), 100);
    EXPECT_EQ(VcBoard::MethodWeightTotal(), 100);
}

// The card in its order, as the market table lists it.
struct CardRow
{
    const char* Key;
    // The labels of the bands have two spaces between team and band.
    const char* Label;
    VcMarket Market;
    // Compared as text, so the order of the members and the way a line is written count too.
    const char* Json;
};

const std::vector<CardRow>& Card()
{
    static const std::vector<CardRow> rows{
        {"result_a", "Sher XI win", VcMarket::Result, R"({"type":"result","pick":"a"})"},
        {"result_b", "Baaz XI win", VcMarket::Result, R"({"type":"result","pick":"b"})"},
        {"result_tie", "Tie", VcMarket::Result, R"({"type":"result","pick":"tie"})"},
        {"total_over_145", "Over 14.5", VcMarket::Total, R"({"type":"total","side":"over","line":14.5})"},
        {"total_under_145", "Under 14.5", VcMarket::Total, R"({"type":"total","side":"under","line":14.5})"},
        {"total_over_185", "Over 18.5", VcMarket::Total, R"({"type":"total","side":"over","line":18.5})"},
        {"total_under_185", "Under 18.5", VcMarket::Total, R"({"type":"total","side":"under","line":18.5})"},
        {"total_over_225", "Over 22.5", VcMarket::Total, R"({"type":"total","side":"over","line":22.5})"},
        {"total_under_225", "Under 22.5", VcMarket::Total, R"({"type":"total","side":"under","line":22.5})"},
        {"total_over_265", "Over 26.5", VcMarket::Total, R"({"type":"total","side":"over","line":26.5})"},
        {"total_under_265", "Under 26.5", VcMarket::Total, R"({"type":"total","side":"under","line":26.5})"},
        {"a_band_0_6", "Sher XI  0-6", VcMarket::Band, R"({"type":"band","team":"a","band":"0-6"})"},
        {"a_band_7_10", "Sher XI  7-10", VcMarket::Band, R"({"type":"band","team":"a","band":"7-10"})"},
        {"a_band_11_15", "Sher XI  11-15", VcMarket::Band, R"({"type":"band","team":"a","band":"11-15"})"},
        {"a_band_16_plus", "Sher XI  16+", VcMarket::Band, R"({"type":"band","team":"a","band":"16+"})"},
        {"b_band_0_6", "Baaz XI  0-6", VcMarket::Band, R"({"type":"band","team":"b","band":"0-6"})"},
        {"b_band_7_10", "Baaz XI  7-10", VcMarket::Band, R"({"type":"band","team":"b","band":"7-10"})"},
        {"b_band_11_15", "Baaz XI  11-15", VcMarket::Band, R"({"type":"band","team":"b","band":"11-15"})"},
        {"b_band_16_plus", "Baaz XI  16+", VcMarket::Band, R"({"type":"band","team":"b","band":"16+"})"},
        {"wkt_caught", "Caught", VcMarket::Wicket, R"({"type":"wicket_method","method":"caught"})"},
        {"wkt_bowled", "Bowled", VcMarket::Wicket, R"({"type":"wicket_method","method":"bowled"})"},
        {"wkt_lbw", "LBW", VcMarket::Wicket, R"({"type":"wicket_method","method":"lbw"})"},
        {"wkt_run_out", "Run out", VcMarket::Wicket, R"({"type":"wicket_method","method":"run_out"})"},
        {"wkt_stumped", "Stumped", VcMarket::Wicket, R"({"type":"wicket_method","method":"stumped"})"},
        {"wkt_none", "No wicket falls", VcMarket::Wicket, R"({"type":"wicket_method","method":"none"})"},
        {"six_yes", "A six is hit", VcMarket::Six, R"({"type":"six","pick":"yes"})"},
        {"six_no", "No six", VcMarket::Six, R"({"type":"six","pick":"no"})"},
    };
    return rows;
}

TEST(VcBoardCard, KeysLabelsMarketsAndWireSelectionsInCardOrder)
{
    const std::vector<VcBet>& all = VcBoard::All();
    ASSERT_EQ(all.size(), Card().size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CardRow& row = Card()[i];
        EXPECT_EQ(all[i].Key(), row.Key) << "row " << i + 1;
        EXPECT_EQ(all[i].Label(), row.Label) << row.Key;
        EXPECT_EQ(all[i].Market(), row.Market) << row.Key;
        // The first ToJson builds the wire value, the second writes it as text.
        EXPECT_EQ(all[i].ToJson().ToJson(), row.Json) << row.Key << ": members in the wire order";
        EXPECT_EQ(all[i].ChanceLabel(), VcBoard::Percent(all[i].Probability())) << row.Key;
    }
}

TEST(VcBoardCard, EachWireSelectionIsANewObject)
{
    // Find gives a null pointer for an unknown key, so this dereference needs a key that is on the
    // card.
    const VcBet& bet = *VcBoard::Find("total_under_225");
    Net::JsonValue first = bet.ToJson();
    const Net::JsonValue second = bet.ToJson();
    EXPECT_EQ(first.ToJson(), second.ToJson());
    first.Set("side", "over");
    EXPECT_EQ(bet.ToJson().ToJson(), second.ToJson()) << "changing one copy leaves the card's alone";
    EXPECT_EQ(second["side"].AsString(""), "under");
    EXPECT_EQ(&VcBoard::All(), &VcBoard::All()) << "the card is built once";
}

TEST(VcBoardCard, FindMatchesTheWholeKeyExactly)
{
    EXPECT_EQ(VcBoard::Find(""), nullptr);
    EXPECT_EQ(VcBoard::Find("total_over_18.5"), nullptr);
    EXPECT_EQ(VcBoard::Find("RESULT_A"), nullptr);
    EXPECT_EQ(VcBoard::Find("six"), nullptr);
    // A hit points into the vector that All() returns and is not a copy, so addresses can be
    // compared.
    EXPECT_EQ(VcBoard::Find("total_over_185"), &VcBoard::All()[5]) << "row 6 of the card";
    EXPECT_EQ(VcBoard::Find("six_no"), &VcBoard::All().back());
}

struct TextRow
{
    // Becomes the name of the case through TestNames::From, so the rows of one table need
    // different texts.
    const char* Why;
    const char* Input;
    const char* Expected;
};

class VcBoardMethodLabel : public ::testing::TestWithParam<TextRow>
{
};

TEST_P(VcBoardMethodLabel, NamesTheMethod)
{
    EXPECT_EQ(VcBoard::MethodLabel(GetParam().Input), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VcBoardMethodLabel,
    ::testing::Values(TextRow{"no wicket reads shorter than its selection", "none", "No wicket"},
                      TextRow{"a known method", "caught", "Caught"},
                      TextRow{"two words", "run_out", "Run out"}, TextRow{"capitals kept", "lbw", "LBW"},
                      TextRow{"an unknown method shows itself", "hit_wicket", "hit_wicket"},
                      TextRow{"the key is compared exactly", "Caught", "Caught"}, TextRow{"nothing", "", ""}),
    TestNames::From(&TextRow::Why));

TEST(VcBoardTexts, PercentHasTwoDecimals)
{
    // The figure is rounded, not cut, and keeps a closing zero: 47.19756 becomes 47.20 and 5.60487
    // becomes 5.60.
    EXPECT_EQ(VcBoard::Percent(0.0560487764), "5.60%");
    EXPECT_EQ(VcBoard::Percent(0.4185962975), "41.86%");
    EXPECT_EQ(VcBoard::Percent(0.4719756118), "47.20%");
    EXPECT_EQ(VcBoard::Percent(1.0), "100.00%");
}

TEST(VcBoardTexts, TheMatchFactsReadTheSecondLineAndTheCardsChances)
{
    const std::vector<std::string> facts = VcBoard::MatchFacts();
    ASSERT_EQ(facts.size(), 4U);
    EXPECT_EQ(facts[0], "An innings lasts 2\u20136 balls \u2014 it ends on the second wicket.");
    // Ties the sentence to the chance the card states; the literal check after it pins the figure
    // itself, so the two cannot drift together unnoticed.
    EXPECT_EQ(facts[1], "The match total clears 18.5 in " + VcBoard::Find("total_over_185")->ChanceLabel() +
                            " of matches.");
    EXPECT_EQ(facts[1], "The match total clears 18.5 in 58.33% of matches.");
    EXPECT_EQ(facts[2], "A six is hit in 77.69% of matches.");
    EXPECT_EQ(facts[3], "Equal totals are a tie, at 5.60%.");
}

TEST(VcBoardTables, TheStakeFloorAndTheLines)
{
    EXPECT_EQ(VcBoard::MinStake().ToWire(), "10.0000");
    std::vector<std::string> lines;
    // The order matters beyond this list, as the match facts speak of the second line, 18.5.
    for (const Decimal& line : VcBoard::TotalLines())
        lines.push_back(line.ToString());
    EXPECT_EQ(lines, (std::vector<std::string>{"14.5", "18.5", "22.5", "26.5"}));
}

} // namespace
} // namespace Casino::Games::VirtualCricket
