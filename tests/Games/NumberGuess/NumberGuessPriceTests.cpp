// The price line: a published price first, else the newest paid win on as many picks, else none.
#include "Games/NumberGuess/NumberGuessPrice.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Games::NumberGuess {
namespace {

NumberGuessResult Won(std::vector<int32_t> picks, const char* multiplier, bool won = true)
{
    NumberGuessResult r;
    r.Picks = std::move(picks);
    r.Won = won;
    r.Multiplier = multiplier;
    return r;
}

struct PriceRow
{
    const char* Why;
    int32_t Picks;
    const char* Text;
    bool Published;
};

class NumberGuessPriceLine : public ::testing::TestWithParam<PriceRow>
{
};

TEST_P(NumberGuessPriceLine, ComesFromThePublishedPriceOrThePaidMemory)
{
    const PriceRow& row = GetParam();
    const NumberGuessPrice::PriceMap published{{"picks_5", "19.6"}, {"picks_3", "32.6666"}};
    // Newest first: the 2-pick win at 49 is newer than the one at 10; the 4-pick row lost.
    const std::vector<NumberGuessResult> past{Won({1, 2}, "49.0000"), Won({1, 2}, "10.0000"),
                                              Won({1, 2, 3, 4}, "24.5000", false), Won({7}, "0.0000"),
                                              Won({1, 2, 3, 4, 5}, "19.6000")};
    const NumberGuessPrice::Line line = NumberGuessPrice::For(published, past, row.Picks);
    EXPECT_EQ(line.Text, row.Text);
    EXPECT_EQ(line.Published, row.Published);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGuessPriceLine,
    ::testing::Values(PriceRow{"a published price wins over a memory", 5, "PAYS 19.6x", true},
                      // The label shows at most two places.
                      PriceRow{"a long price reads in two places", 3, "PAYS 32.67x", true},
                      PriceRow{"the newest paid win on as many picks", 2, "LAST PAID 49.00× ON 2 PICKS",
                               false},
                      PriceRow{"a lost bet is no memory", 4, "", false},
                      PriceRow{"a win that paid nothing is no memory", 1, "", false},
                      PriceRow{"no picks, no line", 0, "", false}),
    TestNames::From(&PriceRow::Why));

} // namespace
} // namespace Casino::Games::NumberGuess
