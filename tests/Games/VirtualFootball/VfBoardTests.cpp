/*
 * Checks the board's catalogue, chances and selection keys against a score table written out here.
 * A claim is a yes/no test on a final score, and summing the table over the scores it accepts
 * gives the expected chance in whole parts per 10,000. The board's selections are matched to these
 * claims by key, so the spelling of a key ties the two sides together. Further tables pin down the
 * chance readers on odd input, the place, label and wire object of chosen selections, and the way
 * back from a wire object to its key.
 */
#include "Games/VirtualFootball/VfBoard.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Casino::Games::VirtualFootball {
namespace {

// ---- the score table, summed exactly --------------------------------------------------------

// The final-score weights as the rules give them (parts per 10,000, home goals down, away goals
// across), written out here rather than read from the board, so the board is checked against the
// rules and not against itself.
constexpr int32_t kTable[7][7] = {
    {742, 966, 628, 272, 55, 23, 5}, {966, 1200, 938, 387, 115, 30, 6}, {628, 938, 345, 230, 75, 19, 4},
    {272, 387, 230, 100, 32, 8, 2},  {55, 115, 75, 32, 11, 3, 1},       {23, 30, 19, 8, 3, 1, 1},
    {5, 6, 4, 2, 1, 1, 1},
};

using Claim = std::function<bool(int32_t, int32_t)>;

// The numerator over 10,000 of every score the claim holds for.
int32_t Parts(const Claim& holds)
{
    // The sum stays in whole numbers, so no rounding enters before the caller divides by 10,000.
    // For the draw it adds the diagonal: 742 + 1200 + 345 + 100 + 11 + 1 + 1 = 2400 parts. A claim
    // that accepts no score gives 0.
    int32_t parts = 0;
    for (int32_t h = 0; h < 7; ++h)
        for (int32_t a = 0; a < 7; ++a)
            if (holds(h, a)) parts += kTable[h][a];
    return parts;
}

// What each selection of the board claims about a final score h-a.
std::map<std::string, Claim> Claims()
{
    // Goals are whole and the line is 2.5, so a total can't land on it: over and under between
    // them take every score. The same goes for the two btts claims, one being the negation of the
    // other.
    std::map<std::string, Claim> claims{
        {"result_home", [](int32_t h, int32_t a) { return h > a; }},
        {"result_draw", [](int32_t h, int32_t a) { return h == a; }},
        {"result_away", [](int32_t h, int32_t a) { return h < a; }},
        {"total_over_25", [](int32_t h, int32_t a) { return h + a > 2.5; }},
        {"total_under_25", [](int32_t h, int32_t a) { return h + a < 2.5; }},
        {"btts_yes", [](int32_t h, int32_t a) { return h >= 1 && a >= 1; }},
        {"btts_no", [](int32_t h, int32_t a) { return h == 0 || a == 0; }},
    };
    // Adds 49 correct-score claims to the seven above, 56 in all. Each claim captures h and a by
    // value, because it is called long after these loop variables are gone.
    for (int32_t h = 0; h < 7; ++h)
        for (int32_t a = 0; a < 7; ++a)
            claims["cs_" + std::to_string(h) + "_" + std::to_string(a)] = [h, a](int32_t x, int32_t y) {
                return x == h && y == a;
            };
    return claims;
}

// n parts per 10,000 as a percent with two decimals: 3800 gives "38.00%", 1 gives "0.01%".
std::string PercentOfParts(int32_t parts)
{
    // The padding zero keeps two decimals when the remainder is a single digit: 4 parts give
    // "0.04%", where plain joining would give "0.4%". 4870 parts give "48.70%".
    const int32_t cents = parts % 100;
    return std::to_string(parts / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents) + "%";
}

// The table typed in above is itself tested here, since the other expectations are computed from
// it. A mistyped weight would break the match with the board, the symmetry or the total.
TEST(VfBoardTable, IsTheRulesTableSymmetricAndWhole)
{
    int32_t whole = 0;
    for (int32_t h = 0; h < 7; ++h) {
        for (int32_t a = 0; a < 7; ++a) {
            EXPECT_EQ(VfBoard::Weights[static_cast<size_t>(h)][static_cast<size_t>(a)], kTable[h][a])
                << h << "-" << a;
            EXPECT_EQ(kTable[h][a], kTable[a][h]) << "a score and its mirror weigh the same";
            whole += kTable[h][a];
        }
    }
    // Compared with the literal as well as with the board's constant, so changing kWhole alone
    // can't go unnoticed.
    EXPECT_EQ(whole, 10000);
    EXPECT_EQ(whole, VfBoard::kWhole);
}

// Equal sizes, unique keys and a claim found for every key together make a one-to-one match: no
// selection lacks a claim and no claim is left over.
TEST(VfBoardChances, EverySelectionShowsTheTablesExactChance)
{
    const std::map<std::string, Claim> claims = Claims();
    ASSERT_EQ(VfBoard::All().size(), claims.size());
    std::set<std::string> seen;
    for (const VfBet& bet : VfBoard::All()) {
        SCOPED_TRACE(bet.Key());
        EXPECT_TRUE(seen.insert(bet.Key()).second) << "keys are unique";
        const auto claim = claims.find(bet.Key());
        // Stops the test before the iterator is read, as an unknown key would leave it at the end
        // of the map.
        ASSERT_NE(claim, claims.end());
        const int32_t parts = Parts(claim->second);
        // The board's chance is the table's fraction parts / 10,000, exactly as a double can hold it.
        EXPECT_EQ(std::llround(bet.Probability() * 10000.0), parts);
        // The rounded comparison above accepts an error of almost half a part. This one catches
        // the small drift that rounding hides.
        EXPECT_NEAR(bet.Probability(), parts / 10000.0, 1e-12);
        EXPECT_EQ(bet.ChanceLabel(), PercentOfParts(parts));
    }
}

// Within a market exactly one selection holds for any score, so its chances must add up to the
// whole. For the result market that is 3800 + 2400 + 3800 = 10,000.
TEST(VfBoardChances, EachMarketsSelectionsShareOutTheWholeTable)
{
    std::map<std::string, int32_t> partsByGroup;
    // Each chance is rounded to whole parts before it is added, so the group sums compare exactly.
    // A new group starts from 0, the value operator[] gives a key it has not seen.
    for (const VfBet& bet : VfBoard::All())
        partsByGroup[bet.Group()] += static_cast<int32_t>(std::llround(bet.Probability() * 10000.0));
    EXPECT_EQ(partsByGroup, (std::map<std::string, int32_t>{
                                {"btts", 10000}, {"result", 10000}, {"score", 10000}, {"total", 10000}}));
}

// One chance reader paired with the claim it should agree with. Read is a function, so the board
// is asked while the test runs and not while the table is being registered.
struct ChanceRow
{
    const char* Why;
    std::function<double()> Read;
    Claim Holds;
};

class VfBoardChanceReaders : public ::testing::TestWithParam<ChanceRow>
{
};

TEST_P(VfBoardChanceReaders, SumTheTableOverTheScoresTheyName)
{
    const ChanceRow& row = GetParam();
    EXPECT_NEAR(row.Read(), Parts(row.Holds) / 10000.0, 1e-12);
}

// Besides the plain markets, the rows fix what odd input gives. A pick other than "home" or
// "away", even "HOME" or an empty one, reads as the draw, 2400 parts. A score outside 0 to 6 on
// either side has chance 0. Under 2.5 takes six scores: 742 + 966 + 966 + 1200 + 628 + 628 = 5130
// parts.
INSTANTIATE_TEST_SUITE_P(
    Table, VfBoardChanceReaders,
    ::testing::Values(ChanceRow{"home wins", [] { return VfBoard::ResultChance("home"); },
                                [](int32_t h, int32_t a) { return h > a; }},
                      ChanceRow{"away wins", [] { return VfBoard::ResultChance("away"); },
                                [](int32_t h, int32_t a) { return h < a; }},
                      ChanceRow{"draw", [] { return VfBoard::ResultChance("draw"); },
                                [](int32_t h, int32_t a) { return h == a; }},
                      ChanceRow{"any other pick is the draw", [] { return VfBoard::ResultChance("HOME"); },
                                [](int32_t h, int32_t a) { return h == a; }},
                      ChanceRow{"no pick is the draw", [] { return VfBoard::ResultChance(""); },
                                [](int32_t h, int32_t a) { return h == a; }},
                      ChanceRow{"under 2.5", [] { return VfBoard::UnderChance(); },
                                [](int32_t h, int32_t a) { return h + a <= 2; }},
                      ChanceRow{"both score", [] { return VfBoard::BttsChance(true); },
                                [](int32_t h, int32_t a) { return h > 0 && a > 0; }},
                      ChanceRow{"one blanks", [] { return VfBoard::BttsChance(false); },
                                [](int32_t h, int32_t a) { return h * a == 0; }},
                      ChanceRow{"score 6-6", [] { return VfBoard::ScoreChance(6, 6); },
                                [](int32_t h, int32_t a) { return h == 6 && a == 6; }},
                      ChanceRow{"a score beyond the table", [] { return VfBoard::ScoreChance(7, 0); },
                                [](int32_t, int32_t) { return false; }},
                      ChanceRow{"a negative score", [] { return VfBoard::ScoreChance(0, -1); },
                                [](int32_t, int32_t) { return false; }},
                      ChanceRow{"a sum that takes nothing",
                                [] { return VfBoard::Sum([](int32_t, int32_t) { return false; }); },
                                [](int32_t, int32_t) { return false; }},
                      ChanceRow{
                          "a sum of the odd totals",
                          [] { return VfBoard::Sum([](int32_t h, int32_t a) { return (h + a) % 2 == 1; }); },
                          [](int32_t h, int32_t a) { return (h + a) % 2 == 1; }}),
    TestNames::From(&ChanceRow::Why));

// Compares with EXPECT_EQ and no tolerance, because both sides must come from the same
// subtraction. Under is 5130 parts, so over shows 4870.
TEST(VfBoardChances, OverIsTheComplementOfUnder)
{
    // Summed on its own the over chance could round apart from 1 - under; the board takes 1 - under.
    const VfBet* over = nullptr;
    for (const VfBet& bet : VfBoard::All())
        if (bet.Key() == "total_over_25") over = &bet;
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->Probability(), 1.0 - VfBoard::UnderChance());
}

// ---- the catalogue --------------------------------------------------------------------------

struct BetRow
{
    // Position in VfBoard::All(), so the order of the catalogue is tested too. The seven market
    // selections come first, and the score h-a stands at 7 + 7h + a: 2-1 is at 7 + 14 + 1 = 22 and
    // 6-6 at 55.
    size_t Index;
    const char* Key;
    const char* Group;
    const char* Label;
    const char* Json;
};

class VfBoardCatalogue : public ::testing::TestWithParam<BetRow>
{
};

TEST_P(VfBoardCatalogue, HoldsTheSelectionWithItsLabelAndWireShape)
{
    const BetRow& row = GetParam();
    // Must come before the indexing below, which does no bounds check of its own.
    ASSERT_LT(row.Index, VfBoard::All().size());
    const VfBet& bet = VfBoard::All()[row.Index];
    EXPECT_EQ(bet.Key(), row.Key);
    EXPECT_EQ(bet.Group(), row.Group);
    EXPECT_EQ(bet.Label(), row.Label);
    // Members in the order written, a line and goals as JSON numbers.
    EXPECT_EQ(bet.ToJson().ToJson(), row.Json);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VfBoardCatalogue,
    ::testing::Values(
        BetRow{0, "result_home", "result", "SHAAN FC", R"({"type":"result","pick":"home"})"},
        BetRow{1, "result_draw", "result", "DRAW", R"({"type":"result","pick":"draw"})"},
        BetRow{2, "result_away", "result", "JAZBA FC", R"({"type":"result","pick":"away"})"},
        BetRow{3, "total_over_25", "total", "OVER 2.5", R"({"type":"total","side":"over","line":2.5})"},
        BetRow{4, "total_under_25", "total", "UNDER 2.5", R"({"type":"total","side":"under","line":2.5})"},
        BetRow{5, "btts_yes", "btts", "BOTH SCORE", R"({"type":"btts","pick":"yes"})"},
        BetRow{6, "btts_no", "btts", "ONE BLANKS", R"({"type":"btts","pick":"no"})"},
        BetRow{7, "cs_0_0", "score", "0-0", R"({"type":"score","home":0,"away":0})"},
        BetRow{8, "cs_0_1", "score", "0-1", R"({"type":"score","home":0,"away":1})"},
        BetRow{14, "cs_1_0", "score", "1-0", R"({"type":"score","home":1,"away":0})"},
        BetRow{22, "cs_2_1", "score", "2-1", R"({"type":"score","home":2,"away":1})"},
        BetRow{55, "cs_6_6", "score", "6-6", R"({"type":"score","home":6,"away":6})"}),
    TestNames::From([](const BetRow& row) { return std::string(row.Key); }));

// All() hands back the same object on each call, so a pointer to one of its bets can be kept, as
// the over/under test does. The wire object is the opposite: a caller may change the one it got.
TEST(VfBoardCatalogue, IsBuiltOnceAndEachWireObjectIsNew)
{
    EXPECT_EQ(&VfBoard::All(), &VfBoard::All());
    const VfBet& bet = VfBoard::All()[22];
    Net::JsonValue first = bet.ToJson();
    first.Set("home", 5);
    EXPECT_EQ(bet.ToJson().ToJson(), R"({"type":"score","home":2,"away":1})")
        << "changing one answer leaves the next untouched";
}

// Percent takes a fraction of 1, not parts per 10,000, and keeps trailing zeros: 0.412 gives
// "41.20%".
TEST(VfBoardCatalogue, ShowsChancesAsPercentWithTwoDecimals)
{
    EXPECT_EQ(VfBoard::Percent(0.38), "38.00%");
    EXPECT_EQ(VfBoard::Percent(0.0001), "0.01%");
    EXPECT_EQ(VfBoard::Percent(0.412), "41.20%");
}

// ---- keys of selection objects --------------------------------------------------------------

TEST(VfBoardKeyOf, EverySelectionsObjectGivesItsKey)
{
    // The round trip from selection to wire object and back must give the same key, or a bet read
    // back from the server would not find its cell.
    for (const VfBet& bet : VfBoard::All())
        EXPECT_EQ(VfBoard::KeyOf(bet.ToJson()), std::optional<std::string>(bet.Key()));
}

struct KeyRow
{
    const char* Why;
    const char* Json;
    // Empty where the object names no selection type the board knows or its line can't be turned
    // into a key.
    std::optional<std::string> Key;
};

class VfBoardKeyOfRows : public ::testing::TestWithParam<KeyRow>
{
};

TEST_P(VfBoardKeyOfRows, ReadsTheKeyByType)
{
    const KeyRow& row = GetParam();
    EXPECT_EQ(VfBoard::KeyOf(Net::JsonValue::Parse(row.Json)), row.Key);
}

// KeyOf composes a key from what it reads and does not look it up, so a key can name no selection
// on the board. Absent goals read as -1, giving "cs_2_-1", and an absent pick leaves "result_".
// The line is multiplied by ten to lose its decimal point, 3.5 becoming 35. Only an unknown or
// absent type, a value that is no object, or a line too large gives no key.
INSTANTIATE_TEST_SUITE_P(
    Table, VfBoardKeyOfRows,
    ::testing::Values(
        KeyRow{"a score missing its away goals", R"({"type":"score","home":2})", "cs_2_-1"},
        KeyRow{"a score missing both", R"({"type":"score"})", "cs_-1_-1"},
        KeyRow{"another line scales by ten", R"({"type":"total","side":"under","line":3.5})",
               "total_under_35"},
        KeyRow{"a line as text reads as its number", R"({"type":"total","side":"over","line":"2.5"})",
               "total_over_25"},
        KeyRow{"a missing line reads as 0", R"({"type":"total","side":"over"})", "total_over_0"},
        KeyRow{"a line beyond the decimal's range",
               R"({"type":"total","side":"over","line":79228162514264337593543950335})", std::nullopt},
        KeyRow{"a result missing its pick", R"({"type":"result"})", "result_"},
        KeyRow{"both score read by pick", R"({"type":"btts","pick":"no","extra":1})", "btts_no"},
        KeyRow{"another type", R"({"type":"winner","pick":"a"})", std::nullopt},
        KeyRow{"no type", R"({"pick":"home"})", std::nullopt},
        KeyRow{"a type in another case", R"({"type":"Result","pick":"home"})", std::nullopt},
        KeyRow{"JSON null", "null", std::nullopt}, KeyRow{"an array", R"([{"type":"result"}])", std::nullopt},
        KeyRow{"a string", R"("result_home")", std::nullopt}),
    TestNames::From(&KeyRow::Why));

} // namespace
} // namespace Casino::Games::VirtualFootball
