// The casino dice catalogue and rules without elements: the three tabs and their cells, cell ids
// against market keys, captions, the stake rule in decimal, the error texts, the to-win line and
// the tight-layout rule, each as a table of cases.
#include "Games/CasinoDice/CasinoDiceMarkets.h"
#include "Games/CasinoDice/CasinoDiceRules.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace Casino::Games::CasinoDice {
namespace {

using Platform::Decimal;

// Amounts go in as text, so a value such as 25.555 reaches Decimal digit for digit and not by way
// of a binary float, which could blur a test about cutting cents.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// Each cell carries its own win chance as a count. The test does not trust a second table for it
// but replays the cell's selection against the 36 ordered pairs and compares the result. total-7,
// for example, wins on 1-6, 2-5, 3-4, 4-3, 5-2 and 6-1, so it must claim 6.
TEST(CasinoDiceCatalogue, TabsHoldTheirCellsInBoardOrderWithWaysCountedOverTheThirtySixPairs)
{
    const auto main = CasinoDiceMarkets::CellsFor("main");
    const auto totals = CasinoDiceMarkets::CellsFor("totals");
    const auto dice = CasinoDiceMarkets::CellsFor("dice");
    // The sizes are asserted, not merely expected, because the fixed positions read at the end,
    // such as main[5] and dice[11], would run past the end of a shorter list.
    ASSERT_EQ(main.size(), 6U);
    ASSERT_EQ(totals.size(), 11U);
    ASSERT_EQ(dice.size(), 12U);
    std::set<std::string> ids;
    for (const auto* tab : {&main, &totals, &dice}) {
        for (const CasinoDiceCell& cell : *tab) {
            // insert reports false for an id already in the set. The set is shared by the three
            // tabs, so a clash between a totals cell and a dice cell fails as well as one inside a
            // single tab.
            EXPECT_TRUE(ids.insert(cell.Id).second) << "two cells share " << cell.Id;
            // Every cell's ways, counted afresh over the ordered pairs from its own selection.
            int32_t ways = 0;
            // The pairs are ordered: 1-2 and 2-1 are two ways. That makes a total of 3 worth 2
            // ways, and a single face worth 6 + 6 - 1 = 11, because n-n turns up in both rows of
            // six and counts once.
            for (int a = 1; a <= 6; ++a) {
                for (int b = 1; b <= 6; ++b) {
                    const auto& s = cell.Selection;
                    const int t = a + b;
                    // The chain goes by market key, not by cell id. Its last branch tests no name:
                    // whatever is not listed above it counts as a specific double, so a new kind
                    // of market needs a branch of its own here or its ways are counted by the
                    // wrong rule.
                    const bool wins = s.Market == "odd"          ? t % 2 == 1
                                      : s.Market == "even"       ? t % 2 == 0
                                      : s.Market == "under_7"    ? t < 7
                                      : s.Market == "over_7"     ? t > 7
                                      : s.Market == "exactly_7"  ? t == 7
                                      : s.Market == "any_double" ? a == b
                                      : s.Market == "total"      ? t == s.Total
                                      : s.Market == "face"       ? (a == s.Face || b == s.Face)
                                                                 : (a == s.Face && b == s.Face);
                    ways += wins ? 1 : 0;
                }
            }
            EXPECT_EQ(cell.WaysCount, ways) << cell.Id;
            // The caption keeps the denominator 36 and is not reduced: odd reads 18/36, not 1/2.
            EXPECT_EQ(cell.Ways, std::to_string(ways) + "/36") << cell.Id;
        }
    }
    // Spot checks on order and on the two spellings a cell carries: the id is under7 while the
    // price key is under_7, and the id double-1 goes with the price key pattern specific_double_n.
    // In the dice tab the six faces come first, so index 6 is the first double and index 11 the
    // last.
    EXPECT_EQ(main[2].Id, "under7");
    EXPECT_EQ(main[2].PriceKey, "under_7");
    EXPECT_EQ(main[5].Id, "double");
    EXPECT_EQ(main[5].Label, "ANY DOUBLE");
    EXPECT_EQ(totals.front().Label, "2");
    EXPECT_EQ(totals.back().PriceKey, "total_12");
    EXPECT_EQ(dice[0].Label, "HAS 1");
    EXPECT_EQ(dice[6].Id, "double-1");
    EXPECT_EQ(dice[6].Label, "1-1");
    EXPECT_EQ(dice[11].PriceKey, "specific_double_6");
}

// The fallback also catches near misses: "Totals" with a capital is not the totals tab, since the
// match respects case, and an empty name gives the main cells as well.
TEST(CasinoDiceCatalogue, AnyOtherTabNameGivesTheMainCells)
{
    for (const char* tab : {"main", "", "Totals", "board"}) {
        const auto cells = CasinoDiceMarkets::CellsFor(tab);
        ASSERT_EQ(cells.size(), 6U) << tab;
        EXPECT_EQ(cells[0].Id, "odd") << tab;
    }
}

// One lookup by cell id and the fields it must return. A row whose other texts are empty stands
// for a miss, where FindCell answers with an empty cell instead of failing.
struct FindRow
{
    const char* Id;
    const char* Label;
    const char* Ways;
    const char* PriceKey;
};

class CasinoDiceFindCell : public ::testing::TestWithParam<FindRow>
{
};

TEST_P(CasinoDiceFindCell, FindsTheCellOrTheEmptyOne)
{
    const FindRow& row = GetParam();
    const CasinoDiceCell cell = CasinoDiceMarkets::FindCell(row.Id);
    EXPECT_EQ(cell.Label, row.Label);
    EXPECT_EQ(cell.Ways, row.Ways);
    EXPECT_EQ(cell.PriceKey, row.PriceKey);
    // The expected emptiness is read off the row's label, so a miss needs no flag of its own: for
    // "over_7" the label is "" and Empty() must be true.
    EXPECT_EQ(cell.Empty(), std::string(row.Label).empty());
}

// The pair over7 and over_7 pins down which key the lookup takes: the cell id is found, the price
// key is not. total-13 is well formed but lies past the highest sum of two dice.
INSTANTIATE_TEST_SUITE_P(Cases, CasinoDiceFindCell,
                         ::testing::Values(FindRow{"total-7", "7", "6/36", "total_7"},
                                           FindRow{"double", "ANY DOUBLE", "6/36", "any_double"},
                                           FindRow{"double-4", "4-4", "1/36", "specific_double_4"},
                                           FindRow{"face-2", "HAS 2", "11/36", "face_2"},
                                           FindRow{"over7", "OVER 7", "15/36", "over_7"},
                                           FindRow{"over_7", "", "", ""}, FindRow{"total-13", "", "", ""},
                                           FindRow{"", "", "", ""}),
                         TestNames::From([](const FindRow& r) { return std::string("id ") + r.Id; }));

struct CellIdRow
{
    const char* Market;
    int32_t Total, Face;
    // nullopt means that no board cell belongs to the market. It is kept apart from an empty
    // string, which would be an id.
    std::optional<std::string> Id;
};

class CasinoDiceCellId : public ::testing::TestWithParam<CellIdRow>
{
};

// This goes the opposite way to FindCell: from a market key with its total and face to the id of
// the cell on the board.
TEST_P(CasinoDiceCellId, NamesTheBoardCellOfAMarket)
{
    const CellIdRow& row = GetParam();
    EXPECT_EQ(CasinoDiceSelection::CellId(row.Market, row.Total, row.Face), row.Id);
}

// Total and face matter just to the markets that are built from them: odd with 9 and 9 still gives
// "odd", while total with 7 gives "total-7". The row "over7" is a cell id passed where a market
// key belongs, and it names nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceCellId,
    ::testing::Values(CellIdRow{"any_double", 0, 0, "double"}, CellIdRow{"specific_double", 0, 3, "double-3"},
                      CellIdRow{"total", 7, 0, "total-7"}, CellIdRow{"face", 0, 6, "face-6"},
                      CellIdRow{"over_7", 0, 0, "over7"}, CellIdRow{"under_7", 0, 0, "under7"},
                      CellIdRow{"exactly_7", 0, 0, "exactly7"}, CellIdRow{"odd", 9, 9, "odd"},
                      CellIdRow{"even", 0, 0, "even"}, CellIdRow{"over7", 0, 0, std::nullopt},
                      CellIdRow{"", 0, 0, std::nullopt}),
    TestNames::From([](const CellIdRow& r) {
        return std::string("market ") + r.Market + " " + std::to_string(r.Total) + " " +
               std::to_string(r.Face);
    }));

TEST(CasinoDiceCaptions, ChanceAndWaysOfEveryWayCountThatOccurs)
{
    // The chance is rounded to one decimal, unlike a stake, which is cut: 1/36 is 2.77...% and
    // reads 2.8%, 6/36 is 16.66...% and reads 16.7%. A whole number keeps its decimal, so 18 ways
    // read 50.0%.
    const std::pair<int32_t, const char*> chances[] = {{1, "2.8%"},   {2, "5.6%"},   {3, "8.3%"},
                                                       {4, "11.1%"},  {5, "13.9%"},  {6, "16.7%"},
                                                       {11, "30.6%"}, {15, "41.7%"}, {18, "50.0%"}};
    for (const auto& [ways, text] : chances) {
        EXPECT_EQ(CasinoDiceMarkets::ChanceCaption(ways), text) << ways;
        EXPECT_EQ(CasinoDiceMarkets::WaysCaption(ways), std::to_string(ways) + "/36");
    }
    // The smallest total is 2, hence the offset: total 7 reads index 5 and finds 6 ways, total 12
    // reads index 10 and finds 1.
    const int32_t byTotal[] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
    for (int32_t t = 2; t <= 12; ++t)
        EXPECT_EQ(CasinoDiceMarkets::WaysForTotal(t), byTotal[t - 2]) << t;
}

TEST(CasinoDiceCaptions, EachTabHasItsFootnote)
{
    EXPECT_EQ(CasinoDiceMarkets::Footnote("totals"),
              "Totals mirror around seven. The 2 and the 12 are the rarest, one way in thirty-six each.");
    EXPECT_EQ(
        CasinoDiceMarkets::Footnote("dice"),
        "HAS n wins if either die shows n \u2014 eleven ways in thirty-six, not twelve. Naming two different "
        "dice is not offered here.");
    EXPECT_EQ(CasinoDiceMarkets::Footnote("main"),
              "Under 7 and Over 7 are not opposites \u2014 Exactly 7 is its own bet.");
    // An unknown tab gets the main footnote, the same fallback CellsFor uses, so the cells and the
    // note below them stay in step.
    EXPECT_EQ(CasinoDiceMarkets::Footnote("elsewhere"), CasinoDiceMarkets::Footnote("main"));
}

// ---- the stake rule

struct StakeRow
{
    const char* Why;
    const char* Amount;
    // nullopt is a balance that is not known, which differs from a known "0": the first sets no
    // cap, the second is a balance below the minimum.
    std::optional<const char*> Balance;
    const char* Stake;
};

class CasinoDiceStakeRule : public ::testing::TestWithParam<StakeRow>
{
};

TEST_P(CasinoDiceStakeRule, InDecimal)
{
    const StakeRow& row = GetParam();
    // The balance is parsed only when the row has one, so an unknown balance reaches ClampStake as
    // unknown and not as zero.
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(D(*row.Balance)) : std::nullopt;
    const Decimal stake = CasinoDiceRules::ClampStake(D(row.Amount), balance);
    EXPECT_EQ(stake, D(row.Stake)) << stake.ToString();
}

// The minimum stake is 10, and amounts are cut to cents: 25.555 becomes 25.55 and 7.5 rises to 10.
// A balance of 120 holds 140 down to 120, but a balance of 5 cannot cap, since the result would
// fall below the minimum, so 140 stays. The clamp therefore does not prove that the player can
// pay; the screen checks that when the roll is pressed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceStakeRule,
    ::testing::Values(StakeRow{"cents are cut not rounded", "25.555", std::nullopt, "25.55"},
                      StakeRow{"cut even just under the next cent", "12.349", "100", "12.34"},
                      StakeRow{"half of 15 rises to the minimum", "7.5", "1000", "10"},
                      StakeRow{"a balance caps a double", "140", "120", "120"},
                      StakeRow{"a balance below the minimum caps nothing", "140", "5", "140"},
                      StakeRow{"max of a zero balance is the minimum", "0", "0", "10"},
                      StakeRow{"an unknown balance caps nothing", "5000", std::nullopt, "5000"},
                      StakeRow{"a known balance is cut to cents as the cap", "999", "24.69", "24.69"},
                      StakeRow{"half of that is cut, not rounded", "12.345", "24.69", "12.34"}),
    TestNames::From(&StakeRow::Why));

// ---- the error texts

struct DescribeRow
{
    const char* Code;
    // The server's own message, if it sent one. An empty message counts as none:
    // stake_out_of_range with "" gives the same text as with nullopt.
    std::optional<std::string> Message;
    const char* Text;
};

class CasinoDiceDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(CasinoDiceDescribe, MapsTheCodeToTheScreensText)
{
    EXPECT_EQ(CasinoDiceRules::Describe(GetParam().Code, GetParam().Message), GetParam().Text);
}

// Codes fall into three groups. Some prefer the server's message and fall back to a text of the
// game, such as invalid_selection. Some keep the game's words whatever the server says, such as
// insufficient_funds and unauthorized. A code the table does not know gets the general text even
// when a message came with it, as brand_new_code shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceDescribe,
    ::testing::Values(
        DescribeRow{"stake_out_of_range", std::nullopt, "That stake is outside this game's limits."},
        DescribeRow{"stake_out_of_range", "Stakes run 10.00 to 10000.00.", "Stakes run 10.00 to 10000.00."},
        DescribeRow{"stake_out_of_range", "", "That stake is outside this game's limits."},
        DescribeRow{"insufficient_funds", "Not enough balance.", "Not enough balance for this bet."},
        DescribeRow{"invalid_selection", "No such market.", "No such market."},
        DescribeRow{"invalid_selection", std::nullopt, "That selection is not one this game takes."},
        DescribeRow{"validation_error", std::nullopt, "That bet is not one we can take."},
        DescribeRow{"unauthorized", "Token expired.", "Sign in to keep playing."},
        DescribeRow{"network_unreachable", std::nullopt, "Cannot reach the server. Check your connection."},
        DescribeRow{"account_inactive", std::nullopt, "This account is not active."},
        DescribeRow{"rate_limited", std::nullopt, "Too many attempts. Wait a moment."},
        DescribeRow{"timeout", std::nullopt, "The server took too long to answer."},
        DescribeRow{"game_unavailable", "Closed.", "This game is not available right now."},
        DescribeRow{"demo_credits_exhausted", std::nullopt, "Something went wrong. Try again."},
        DescribeRow{"demo_credits_exhausted", "Top up to play on.", "Top up to play on."},
        DescribeRow{"demo_session_expired", std::nullopt, "Something went wrong. Try again."},
        DescribeRow{"demo_topup_refused", "Wait a minute.", "Wait a minute."},
        DescribeRow{"malformed_response", "whatever", "Something went wrong. Try again."},
        DescribeRow{"internal_error", std::nullopt, "Something went wrong. Try again."},
        DescribeRow{"brand_new_code", "Server words.", "Something went wrong. Try again."}),
    TestNames::From([](const DescribeRow& r) {
        return std::string(r.Code) + (r.Message ? " with message" : "");
    }));

// ---- the to-win line

TEST(CasinoDiceToWin, APublishedPriceBeatsTheLastPaidAndAnUnreadableOneFallsBack)
{
    // The published price wins over the last paid 2.10, and 100 x 1.94 = 194. Its trailing zeros
    // are dropped for display: "1.9400" reads 1.94.
    const auto published = CasinoDiceRules::ToWin(D("100"), std::string("1.9400"), D("2.10"));
    EXPECT_EQ(published.Label, "TO WIN \u00b7 PAYS 1.94x");
    ASSERT_TRUE(published.Value);
    EXPECT_EQ(*published.Value, D("194"));

    // "n/a" does not parse, so the last paid multiplier steps in. The label then says where the
    // figure comes from, since a past payout is not a published price.
    const auto paid = CasinoDiceRules::ToWin(D("100"), std::string("n/a"), D("1.94"));
    EXPECT_EQ(paid.Label, "TO WIN \u00b7 LAST PAID 1.94\u00d7");
    EXPECT_EQ(paid.Value, D("194"));

    // A price of zero parses but is no price either. With nothing paid before, the value stays
    // empty, so that the caller can tell "unknown" from a win of 0.
    const auto zero = CasinoDiceRules::ToWin(D("100"), std::string("0"), std::nullopt);
    EXPECT_EQ(zero.Label, "TO WIN");
    EXPECT_FALSE(zero.Value);

    // 33.33 × 2.3280 = 77.59224: cut to cents, not rounded up.
    const auto cut = CasinoDiceRules::ToWin(D("33.33"), std::string("2.3280"), std::nullopt);
    EXPECT_EQ(cut.Value, D("77.59"));
}

TEST(CasinoDiceFacePair, WritesBothFacesWithTheDot)
{
    // The faces are written as given. 0 and 0, the faces of a reply without dice, get no special
    // text.
    EXPECT_EQ(CasinoDiceRules::FacePair(3, 4), "3 \u00b7 4");
    EXPECT_EQ(CasinoDiceRules::FacePair(0, 0), "0 \u00b7 0");
}

// ---- the tight layout

struct TightRow
{
    const char* Why;
    // Available is the height there is, Need the height the content takes in its present layout,
    // tight or loose.
    float Available, Need;
    bool Tight;
    // The height the loose layout needed, remembered from before tightening. It decides when a
    // tight layout may loosen; the loose rows leave it at 0.
    float LooseNeed;
    bool Result;
};

class CasinoDiceMustTighten : public ::testing::TestWithParam<TightRow>
{
};

TEST_P(CasinoDiceMustTighten, FollowsTheRememberedNeed)
{
    const TightRow& r = GetParam();
    EXPECT_EQ(CasinoDiceRules::MustTighten(r.Available, r.Need, r.Tight, r.LooseNeed), r.Result);
}

// At 750 the tight content (640) fits but the loose one (760) does not, so the layout stays tight.
// Judged by the present need alone it would loosen, overflow and tighten again, over and over. At
// exactly 760 it loosens, so an equal height counts as fitting. A zero or NaN measurement decides
// nothing and leaves the state as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceMustTighten,
    ::testing::Values(TightRow{"a short loose root tightens", 700, 760, false, 0, true},
                      TightRow{"a root that fits stays loose", 800, 760, false, 0, false},
                      TightRow{"tight stays tight while the loose need does not fit", 750, 640, true, 760,
                               true},
                      TightRow{"tight loosens once the loose need fits", 760, 640, true, 760, false},
                      TightRow{"no height keeps it as it is", 0, 760, true, 760, true},
                      TightRow{"no need keeps it as it is", 700, 0, false, 0, false},
                      TightRow{"a NaN height keeps it as it is", std::numeric_limits<float>::quiet_NaN(), 760,
                               false, 0, false}),
    TestNames::From(&TightRow::Why));

} // namespace
} // namespace Casino::Games::CasinoDice
