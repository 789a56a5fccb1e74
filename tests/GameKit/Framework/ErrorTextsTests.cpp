// The instant bet texts: which codes let the server's message speak, which keep our words, what
// a code without a row reads, and a game's rows laid over them.
#include "GameKit/Framework/ErrorTexts.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Client::Framework {
namespace {

// One lookup: the code, the server's message if it sent one, and the text the player should read.
// A Message of nullopt and an empty one are separate inputs that must end the same way.
struct TextRow
{
    const char* Why;
    const char* Code;
    std::optional<std::string> Message;
    std::string Expected;
};

class InstantBetTexts : public ::testing::TestWithParam<TextRow>
{
};

TEST_P(InstantBetTexts, Describe)
{
    const TextRow& row = GetParam();
    // The code's row decides first. If it lets the server speak and the message is not empty, that
    // message is shown; otherwise our words are, and a code without a row reads the fallback.
    EXPECT_EQ(ErrorTexts::InstantBet().Describe(row.Code, row.Message), row.Expected);
}

// The same kind of input ends differently by code: "Stack trace" under internal_error is hidden
// because the code has no row, "Balance low" because the row for insufficient_funds keeps our
// words, while "Stake above 5,000." passes through under stake_out_of_range.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstantBetTexts,
    ::testing::Values(TextRow{"a refused stake shows the servers words", "stake_out_of_range",
                              "Stake above 5,000.", "Stake above 5,000."},
                      TextRow{"a refused stake without words reads ours", "stake_out_of_range", std::nullopt,
                              "That stake is outside this game's limits."},
                      TextRow{"an empty message counts as none", "invalid_selection", "",
                              "That selection is not one this game takes."},
                      TextRow{"demo play refused without words reads the fallback", "demo_session_expired",
                              std::nullopt, std::string(ErrorTexts::kFallback)},
                      TextRow{"short funds keep our words whatever the server says", "insufficient_funds",
                              "Balance low", "Not enough balance for this bet."},
                      TextRow{"a dropped connection reads ours", "network_unreachable", "ECONNRESET",
                              "Cannot reach the server. Check your connection."},
                      TextRow{"a code without a row never shows the servers message", "internal_error",
                              "stack trace", std::string(ErrorTexts::kFallback)}),
    TestNames::From(&TextRow::Why));

TEST(InstantBetTextsWith, AGamesRowsReplaceOrJoinAndTheSharedTableStaysAsItWas)
{
    // The false in each row keeps the server's message out. The first code is already in the
    // shared table and is replaced; the second is not and is added.
    const ErrorTexts game = ErrorTexts::InstantBet().With({
        {"demo_credits_exhausted", "Out of demo credits.", false},
        {"self_excluded", "Take a break.", false},
    });
    EXPECT_EQ(game.Describe("demo_credits_exhausted", "server words"), "Out of demo credits.");
    EXPECT_EQ(game.Describe("self_excluded", std::nullopt), "Take a break.");
    // A code the game did not mention still reads its shared row.
    EXPECT_EQ(game.Describe("timeout", std::nullopt), "The server took too long to answer.");
    // With returned a new table: the shared one still lets the server speak for the first code and
    // has no row for the second.
    EXPECT_EQ(ErrorTexts::InstantBet().Describe("demo_credits_exhausted", "server words"), "server words");
    EXPECT_EQ(ErrorTexts::InstantBet().Describe("self_excluded", std::nullopt), ErrorTexts::kFallback);
}

} // namespace
} // namespace Casino::Client::Framework
