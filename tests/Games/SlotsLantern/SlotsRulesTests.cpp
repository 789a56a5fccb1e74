// The lantern machine's tables: symbol lookups and their edge cases, the strip lookup that wraps
// both ways, the line names, and the frequency board checked against a count of all 8,000 windows
// of one line made here by brute force.
#include "Games/SlotsLantern/SlotsBoard.h"
#include "Games/SlotsLantern/SlotsFrequencies.h"
#include "Games/SlotsLantern/SlotsSymbols.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace Casino::Games::SlotsLantern {
namespace {

// Checks the machine's static tables against literal expectations, then against a count worked out
// independently. The early tests pin the strip and the symbol lookups, and the later ones lean on
// them, since the brute-force count reads the same strip, keys and bar test. In the last test
// three stops go through PrizeOf to a payout key, and the tally of those keys is compared with the
// board. No state passes between the tests.
TEST(SlotsSymbolsTest, LookupsAnswerExactKeysOnly)
{
    const struct
    {
        std::string_view Key;
        int32_t Index;
        SlotsMark Mark;
        std::string_view Label;
        bool Bar;
    } rows[] = {
        {"DIYA", 0, SlotsMark::Diya, "DIYA", false},
        {"BAR2", 3, SlotsMark::Bar2, "DOUBLE BAR", true},
        // Bar1 is the single bar, not the triple.
        {"BAR1", 5, SlotsMark::Bar1, "SINGLE BAR", true},
        {"BAR3", 2, SlotsMark::Bar3, "TRIPLE BAR", true},
        {"CHERRY", 6, SlotsMark::Cherry, "CHERRY", false},
        // Lower case is another key: not in the table, named by itself.
        {"diya", -1, SlotsMark::None, "diya", false},
        {"", -1, SlotsMark::None, "", false},
        {"bars_any", -1, SlotsMark::None, "bars_any", false},
    };
    // Index and mark are separate numberings: BAR1 is at index 5 while its mark has the value 3,
    // so one cannot be cast to the other. An unknown key gives its own text back as the label, the
    // empty key included.
    for (const auto& row : rows) {
        EXPECT_EQ(SlotsSymbols::IndexOf(row.Key), row.Index) << row.Key;
        EXPECT_EQ(SlotsSymbols::MarkOf(row.Key), row.Mark) << row.Key;
        EXPECT_EQ(SlotsSymbols::LabelOf(row.Key), row.Label) << row.Key;
        EXPECT_EQ(SlotsSymbols::IsBar(row.Key), row.Bar) << row.Key;
    }
    EXPECT_EQ(static_cast<int32_t>(SlotsMark::Bar1), 3);
}

TEST(SlotsSymbolsTest, CountsOnTheStripAddUpToTwenty)
{
    const std::map<std::string_view, int32_t> expected = {
        {"CHERRY", 5}, {"BAR1", 4}, {"BELL", 3}, {"BAR2", 3}, {"SEVEN", 2}, {"BAR3", 2}, {"DIYA", 1}};
    int32_t sum = 0;
    // A key missing from the expected map makes at() throw, so a new symbol fails here until it is
    // given a count. A symbol dropped from Keys shows in the sum instead: without BELL it would
    // stop at 17.
    for (const std::string_view key : SlotsSymbols::Keys) {
        EXPECT_EQ(SlotsSymbols::CountOn(key), expected.at(key)) << key;
        sum += SlotsSymbols::CountOn(key);
    }
    EXPECT_EQ(sum, 20);
    EXPECT_EQ(SlotsSymbols::CountOn("diya"), 0);
}

TEST(SlotsBoardTest, TheStripLookupWrapsBothWays)
{
    const struct
    {
        int64_t At;
        std::string_view Key;
    } rows[] = {{0, "CHERRY"}, {13, "DIYA"},    {19, "BAR3"},  {20, "CHERRY"}, {33, "DIYA"},
                {-1, "BAR3"},  {-20, "CHERRY"}, {-21, "BAR3"}, {401, "BAR1"}};
    // The C++ remainder keeps the sign, so -21 % 20 is -1 and would point before the strip; BAR3
    // is right only once that is lifted to stop 19. Going up, 401 leaves 1, which is BAR1.
    for (const auto& row : rows)
        EXPECT_EQ(SlotsBoard::StripAt(row.At), row.Key) << row.At;
}

TEST(SlotsBoardTest, LinesOutsideTheTableAreCalledLine)
{
    EXPECT_EQ(SlotsBoard::LineLabel(0), "L1 MIDDLE");
    EXPECT_EQ(SlotsBoard::LineLabel(3), "L4 FALLING");
    EXPECT_EQ(SlotsBoard::LineLabel(4), "L5 RISING");
    EXPECT_EQ(SlotsBoard::LineLabel(5), "LINE");
    EXPECT_EQ(SlotsBoard::LineLabel(-1), "LINE");
    // One row number per reel: {0, 1, 2} moves one row on with each reel. The label counts from
    // one, so index 3 is L4.
    EXPECT_EQ(SlotsBoard::Paylines[3], (std::array<int32_t, 3>{0, 1, 2}));
    EXPECT_EQ(SlotsBoard::Paylines[4], (std::array<int32_t, 3>{2, 1, 0}));
}

TEST(SlotsFrequenciesTest, PayoutKeysNameThreeOfASymbolAndPassAnythingElse)
{
    const struct
    {
        std::string_view Symbol;
        std::string_view Key;
    } rows[] = {{"DIYA", "w3"},    {"SEVEN", "seven3"}, {"BAR3", "bar3_3"},    {"BAR2", "bar2_3"},
                {"BELL", "bell3"}, {"BAR1", "bar1_3"},  {"CHERRY", "cherry3"}, {"bars_any", "bars_any"},
                {"", ""},          {"cherry", "cherry"}};
    for (const auto& row : rows)
        EXPECT_EQ(SlotsFrequencies::PayoutKeyFor(row.Symbol), row.Key) << row.Symbol;
}

TEST(SlotsFrequenciesTest, TheBoardComesOutInItsOrderWithItsFigures)
{
    const struct
    {
        std::string_view Key;
        std::string_view Label;
        SlotsMark Mark;
        int32_t OnStrip;
        int32_t Ways;
    } rows[] = {
        {"w3", "THREE DIYA", SlotsMark::Diya, 1, 1},
        {"seven3", "THREE SEVEN", SlotsMark::Seven, 2, 26},
        {"bar3_3", "THREE TRIPLE BAR", SlotsMark::Bar3, 2, 26},
        {"bar2_3", "THREE DOUBLE BAR", SlotsMark::Bar2, 3, 63},
        {"bell3", "THREE BELL", SlotsMark::Bell, 3, 63},
        {"bar1_3", "THREE SINGLE BAR", SlotsMark::Bar1, 4, 124},
        {"cherry3", "THREE CHERRY", SlotsMark::Cherry, 5, 215},
        {"bars_any", "ANY THREE BARS", SlotsMark::BarsMixed, 9, 786},
    };
    // Ways follow from the strip with its single diya as wild: a symbol on n stops fills a line in
    // (n + 1)^3 ways, less the all-diya line, so BELL has 4^3 - 1 = 63. Bars and diyas together
    // make 10^3 = 1000 lines; taking off 26 + 63 + 124 for three of one bar and 1 for three diyas
    // leaves 786.
    const auto& board = SlotsFrequencies::Rows();
    ASSERT_EQ(board.size(), std::size(rows));
    for (std::size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(board[i].Key, rows[i].Key) << i;
        EXPECT_EQ(board[i].Label, rows[i].Label) << i;
        EXPECT_EQ(board[i].Mark, rows[i].Mark) << i;
        EXPECT_EQ(board[i].OnStrip, rows[i].OnStrip) << i;
        EXPECT_EQ(board[i].Ways, rows[i].Ways) << i;
    }
    EXPECT_EQ(SlotsFrequencies::AnyWinWays(), 1304);
    EXPECT_EQ(SlotsFrequencies::Total, 8000);
}

// The prize one line of three keys qualifies for, decided directly: all wilds; else three of the one
// symbol the wilds stand in for; else bars or wilds throughout; else none.
std::string PrizeOf(std::string_view a, std::string_view b, std::string_view c)
{
    const std::string_view line[] = {a, b, c};
    const auto wild = [](std::string_view k) { return k == SlotsSymbols::Wild; };
    // Has to come first: three wilds would match whichever ordinary key the loop tried first and
    // be counted as that symbol.
    if (wild(a) && wild(b) && wild(c)) return "w3";
    // Once the line holds an ordinary symbol, at most one key can match, so the order of Keys has
    // no effect. DIYA BAR2 BAR2 gives bar2_3; BAR1 BAR2 DIYA matches no key and falls through to
    // the bars check.
    for (const std::string_view key : SlotsSymbols::Keys) {
        if (wild(key)) continue;
        bool all = true;
        for (const std::string_view k : line)
            all = all && (k == key || wild(k));
        if (all) return SlotsFrequencies::PayoutKeyFor(key);
    }
    for (const std::string_view k : line)
        if (!wild(k) && !SlotsSymbols::IsBar(k)) return {};
    return "bars_any";
}

TEST(SlotsFrequenciesTest, EveryRowMatchesACountOfAllWindowsOfOneLine)
{
    std::map<std::string, int32_t> counted;
    int32_t any = 0, scatter = 0;
    for (std::size_t a = 0; a < SlotsBoard::StripLength; ++a)
        for (std::size_t b = 0; b < SlotsBoard::StripLength; ++b)
            for (std::size_t c = 0; c < SlotsBoard::StripLength; ++c) {
                const std::string prize =
                    PrizeOf(SlotsBoard::Strip[a], SlotsBoard::Strip[b], SlotsBoard::Strip[c]);
                if (!prize.empty()) {
                    ++counted[prize];
                    ++any;
                }
                // A diya anywhere in each reel's window of three stops.
                const auto seen = [](std::size_t stop) {
                    // Near the end the window wraps: stop 19 reads stops 19, 0 and 1. The one diya
                    // is at stop 13, so stops 11, 12 and 13 see it, and three reels give 3^3 = 27.
                    for (int64_t row = 0; row < 3; ++row)
                        if (SlotsBoard::StripAt(static_cast<int64_t>(stop) + row) == SlotsSymbols::Wild)
                            return true;
                    return false;
                };
                if (seen(a) && seen(b) && seen(c)) ++scatter;
            }
    // A row whose key was not counted compares with 0 through operator[]. A prize counted under a
    // key without a row would slip past this loop, but it is still in the total compared next.
    for (const SlotsFrequencies::Row& row : SlotsFrequencies::Rows())
        EXPECT_EQ(row.Ways, counted[row.Key]) << row.Key;
    EXPECT_EQ(SlotsFrequencies::AnyWinWays(), any);
    EXPECT_EQ(SlotsFrequencies::ScatterWays, scatter) << "a diya in view on all three reels";
}

} // namespace
} // namespace Casino::Games::SlotsLantern
