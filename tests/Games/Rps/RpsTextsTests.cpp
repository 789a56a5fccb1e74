// The game's pure rules and words: markets, the stake rule, throw names and glyphs, round lines,
// verdict words and classes, the fairness line, the tally, the wins line and the failure table.
#include "Games/Rps/RpsMarkets.h"
#include "Games/Rps/RpsTexts.h"

#include "Feel/Money/AmountTexts.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Rps {
namespace {

using Client::Feel::GameIcon;
using Platform::Decimal;

// Amounts compare as Decimal values, not as text, so trailing zeros do not matter: the bound
// "10.0000" further down equals D("10").
Decimal D(std::string_view text)
{
    return Decimal::Parse(text);
}

// Why becomes the gtest case name through TestNames::From, and gtest refuses two equal names in
// one suite, so each row needs its own text.
struct BestRow
{
    const char* Why;
    const char* Key;
    bool Best;
};

class RpsBestOfThree : public ::testing::TestWithParam<BestRow>
{
};

// Checks the predicate and the market table against the same expectation, so a new best-of-three
// key has to be known to both. For an unlisted key such as "bo3" MarketOf falls back to classic,
// whose round count is not 3, and the two still agree.
TEST_P(RpsBestOfThree, IsDecidedByTheKeyAlone)
{
    const BestRow& row = GetParam();
    EXPECT_EQ(RpsMarkets::IsBestOfThree(row.Key), row.Best);
    // The screen's table agrees: a best-of-three market sends three throws, every other one.
    EXPECT_EQ(RpsMarkets::MarketOf(row.Key).Rounds == 3, row.Best);
}

// "bo3" shows that the beginning of a key is not enough, and "BO3_WIN" that keys are matched with
// their letter case.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsBestOfThree,
    ::testing::Values(BestRow{"bo3 win", "bo3_win", true}, BestRow{"bo3 tie", "bo3_tie", true},
                      BestRow{"classic", "classic", false}, BestRow{"sudden death", "sudden_death", false},
                      BestRow{"tie call", "tie_call", false}, BestRow{"letter case counts", "BO3_WIN", false},
                      BestRow{"an unlisted key", "bo3", false}, BestRow{"no key", "", false}),
    TestNames::From(&BestRow::Why));

// MarketOf has to return a reference into the table that All() exposes, since the rows are
// compared by address. A copy would fail, and so would a key listed twice, because one lookup
// cannot yield two addresses.
TEST(RpsMarketTable, FindsEachRowByKeyAndFallsBackToTheFirst)
{
    // A changed number of markets ends the test here, before the rows are looked at.
    ASSERT_EQ(RpsMarkets::All().size(), 5U);
    for (const RpsMarket& market : RpsMarkets::All())
        EXPECT_EQ(&RpsMarkets::MarketOf(market.Key), &market) << market.Key;
    // An unknown key gives a usable row and no error, so a caller cannot tell from the result that
    // the key was wrong. "Classic" reaches the same row by that fallback.
    EXPECT_EQ(RpsMarkets::MarketOf("nope").Key, "classic");
    EXPECT_EQ(RpsMarkets::MarketOf("Classic").Key, "classic");
    // Key and Name are separate vocabularies here: the key sudden_death has the name "sudden", so
    // neither can be built from the other.
    EXPECT_EQ(RpsMarkets::MarketOf("sudden_death").Name, "sudden") << "element names differ from keys";
    // Three rounds that each end in a win, a loss or a tie have 3 x 3 x 3 = 27 outcomes. Seven
    // leave wins and losses level: three ties, and the six orders of one win, one loss and one
    // tie.
    EXPECT_EQ(RpsMarkets::MarketOf("bo3_tie").Chance, "WIN 7 IN 27");
}

// Max "0" stands for no maximum. An empty Balance means the balance is unknown, which is a
// different input from a balance of "0", although neither one caps the stake.
struct StakeRow
{
    const char* Why;
    const char* Value;
    const char* Min;
    const char* Max;
    std::optional<const char*> Balance;
    const char* Expected;
};

class RpsStakeRule : public ::testing::TestWithParam<StakeRow>
{
};

// The rows together fix the rule: cut to cents toward zero, cap by a Max above zero, cap by the
// balance unless it lies below Min, and never end below Min. With value 300, Min 10, Max 500 and
// balance 250 the maximum changes nothing and the balance brings the result to 250.
TEST_P(RpsStakeRule, Clamps)
{
    const StakeRow& row = GetParam();
    // The absence of a balance is carried over as nullopt. Turning it into zero would merge two
    // inputs that the rows keep apart.
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(D(*row.Balance)) : std::nullopt;
    EXPECT_EQ(RpsStake::Clamp(D(row.Value), D(row.Min), D(row.Max), balance), D(row.Expected));
}

// The two rows with balance 5 and Min 10 belong together: such a balance is ignored, so 100 stays
// 100, while a stake of 5 is still lifted to 10. If the balance did cap there, the result would
// fall under the minimum.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsStakeRule,
    ::testing::Values(StakeRow{"doubled once fits the balance", "200", "10", "0", "250", "200"},
                      StakeRow{"doubled twice is capped by the balance", "400", "10", "0", "250", "250"},
                      StakeRow{"halved below the min is the min", "7.5", "10", "0", "250", "10"},
                      StakeRow{"cut to cents toward zero", "12.345", "10", "0", "250", "12.34"},
                      StakeRow{"cut, never rounded up", "12.999", "10", "0", std::nullopt, "12.99"},
                      StakeRow{"a balance below the min caps nothing", "100", "10", "0", "5", "100"},
                      StakeRow{"and the stake stays at least the min", "5", "10", "0", "5", "10"},
                      StakeRow{"a known max caps", "1000", "10", "500", "5000", "500"},
                      StakeRow{"a max of zero is no max", "1000", "10", "0", "5000", "1000"},
                      StakeRow{"the balance under the max caps", "300", "10", "500", "250", "250"},
                      StakeRow{"an unknown balance caps nothing", "1000", "10", "0", std::nullopt, "1000"},
                      StakeRow{"a balance of zero caps nothing", "40", "10", "0", "0", "40"}),
    TestNames::From(&StakeRow::Why));

// With both limits known the lower one is offered: 200 against a balance of 250 gives 200, and 300
// against 250 gives 250. A maximum of 0 counts as no maximum, as it does in Clamp, so the balance
// alone decides.
TEST(RpsStakeOffer, OffersTheBalanceOrTheKnownMax)
{
    EXPECT_EQ(RpsStake::MaxOffer(D("0"), D("250")), std::optional<Decimal>(D("250")));
    EXPECT_EQ(RpsStake::MaxOffer(D("200"), D("250")), std::optional<Decimal>(D("200")));
    EXPECT_EQ(RpsStake::MaxOffer(D("300"), D("250")), std::optional<Decimal>(D("250")));
    EXPECT_EQ(RpsStake::MaxOffer(D("200"), std::nullopt), std::optional<Decimal>(D("200")))
        << "an unknown balance offers the known max";
    EXPECT_EQ(RpsStake::MaxOffer(D("0"), std::nullopt), std::nullopt) << "or leaves the stake as it is";
}

// Reads a bound from its wire text. Zero, negative, empty and unreadable text all give the same
// nullopt, so a caller has one case to handle and never receives a bound of zero or less.
TEST(RpsStakeBounds, AdoptsOnlyABoundAboveZero)
{
    EXPECT_EQ(RpsStake::AdoptBound("10.0000"), std::optional<Decimal>(D("10")));
    EXPECT_EQ(RpsStake::AdoptBound("0.0000"), std::nullopt);
    EXPECT_EQ(RpsStake::AdoptBound(""), std::nullopt);
    EXPECT_EQ(RpsStake::AdoptBound("ten"), std::nullopt) << "an unreadable bound counts as 0";
    EXPECT_EQ(RpsStake::AdoptBound("-5"), std::nullopt);
}

// Name and Corner differ only for a throw that is not recognised: Name is then a dash and Corner
// is empty.
struct ThrowRow
{
    const char* Why;
    const char* Throw;
    const char* Glyph;
    GameIcon Icon;
    const char* Name;
    const char* Corner;
};

class RpsThrowTexts : public ::testing::TestWithParam<ThrowRow>
{
};

// The four lookups take the same throw word and must agree on which words they know. ThrowName's
// dash is also what RoundLine prints for a missing throw, so changing it changes the round lines
// below.
TEST_P(RpsThrowTexts, NameTheThrow)
{
    const ThrowRow& row = GetParam();
    EXPECT_EQ(RpsTexts::ThrowGlyph(row.Throw), row.Glyph);
    // There is no icon for an unknown throw, the fallback is Rock. The icon alone therefore cannot
    // tell a real rock from a bad word, but the glyph can, as it is "?" then.
    EXPECT_EQ(RpsTexts::ThrowIcon(row.Throw), row.Icon);
    EXPECT_EQ(RpsTexts::ThrowName(row.Throw), row.Name);
    EXPECT_EQ(RpsTexts::CornerName(row.Throw), row.Corner);
}

// Only the exact lower-case words count. "Rock" is treated like "lizard" and like no throw at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsThrowTexts,
    ::testing::Values(ThrowRow{"rock", "rock", "\u270a", GameIcon::Rock, "ROCK", "ROCK"},
                      ThrowRow{"paper", "paper", "\u270b", GameIcon::Paper, "PAPER", "PAPER"},
                      ThrowRow{"scissors", "scissors", "\u270c", GameIcon::Scissors, "SCISSORS", "SCISSORS"},
                      ThrowRow{"an unknown throw", "lizard", "?", GameIcon::Rock, "\u2014", ""},
                      ThrowRow{"letter case counts", "Rock", "?", GameIcon::Rock, "\u2014", ""},
                      ThrowRow{"no throw", "", "?", GameIcon::Rock, "\u2014", ""}),
    TestNames::From(&ThrowRow::Why));

// Modifier is a full class name for the status line and Class a short state class. They name a tie
// differently, "--push" in the one and "is-tie" in the other, so one cannot be derived from the
// other.
struct WordRow
{
    const char* Why;
    const char* Word;
    const char* Phrase;
    const char* Modifier;
    const char* Verdict;
    const char* Class;
};

class RpsRoundWords : public ::testing::TestWithParam<WordRow>
{
};

// Each word is read by four lookups that have to know the same three words. On any other word only
// the phrase has visible text, the dash, and the other three give an empty string.
TEST_P(RpsRoundWords, ReadTheRound)
{
    const WordRow& row = GetParam();
    EXPECT_EQ(RpsTexts::RoundPhrase(row.Word), row.Phrase);
    EXPECT_EQ(RpsTexts::StatusModifier(row.Word), row.Modifier);
    EXPECT_EQ(RpsTexts::VerdictWord(row.Word), row.Verdict);
    EXPECT_EQ(RpsTexts::VerdictClass(row.Word), row.Class);
}

// A server word the screen does not know never becomes a class of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsRoundWords,
    ::testing::Values(WordRow{"win", "win", "YOU TAKE IT", "rps-screen__status--win", "WON", "is-win"},
                      WordRow{"loss", "loss", "HOUSE TAKES IT", "rps-screen__status--loss", "LOST",
                              "is-loss"},
                      WordRow{"tie", "tie", "TIED", "rps-screen__status--push", "TIE", "is-tie"},
                      WordRow{"an unknown word", "jackpot", "\u2014", "", "", ""},
                      WordRow{"a word with a class in it", "win is-selected", "\u2014", "", "", ""},
                      WordRow{"letter case counts", "WIN", "\u2014", "", "", ""},
                      WordRow{"no word", "", "\u2014", "", "", ""}),
    TestNames::From(&WordRow::Why));

// Index counts from zero and Drawn is the number of rounds drawn, so the printed round is Index +
// 1: index 1 of 2 reads "ROUND 2 OF 2".
struct LineRow
{
    const char* Why;
    int Index;
    int Drawn;
    const char* Mine;
    const char* Theirs;
    const char* Word;
    const char* Line;
};

class RpsRoundLine : public ::testing::TestWithParam<LineRow>
{
};

// The line is put together from ThrowName and RoundPhrase, with two spaces on each side of the
// middle dot. The expected texts pin that spacing too.
TEST_P(RpsRoundLine, ReadsTheRound)
{
    const LineRow& row = GetParam();
    EXPECT_EQ(RpsTexts::RoundLine(row.Index, row.Drawn, row.Mine, row.Theirs, row.Word), row.Line);
}

// The round prefix depends on Drawn and not on Index: index 0 has no prefix when one round was
// drawn, and "ROUND 1 OF 3" when three were.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsRoundLine,
    ::testing::Values(LineRow{"one round has no prefix", 0, 1, "rock", "scissors", "win",
                              "ROCK v SCISSORS  \u00b7  YOU TAKE IT"},
                      LineRow{"the last of two", 1, 2, "paper", "scissors", "loss",
                              "ROUND 2 OF 2  \u00b7  PAPER v SCISSORS  \u00b7  HOUSE TAKES IT"},
                      LineRow{"the first of three", 0, 3, "rock", "rock", "tie",
                              "ROUND 1 OF 3  \u00b7  ROCK v ROCK  \u00b7  TIED"},
                      LineRow{"a missing throw and word", 0, 1, "", "paper", "",
                              "\u2014 v PAPER  \u00b7  \u2014"}),
    TestNames::From(&LineRow::Why));

// The line shows at most the first 16 characters of the hash, then an ellipsis: the 22 characters
// given here lose their last six.
TEST(RpsFairnessLine, NamesTheSeedNonceAndAlgorithm)
{
    // An empty argument selects the wording for a draw without a commitment, and no half-filled
    // line is printed.
    EXPECT_EQ(RpsTexts::FairnessLine({}),
              "This draw carries no published seed commitment. Tap FAIR for what this "
              "game can and cannot prove.");
    // The second value, "client", does not appear in the expected line: only the hash, the nonce
    // and the algorithm are shown.
    RpsFairness stamped{"0123456789abcdefFEDCBA", "client", 42, "hmac-v2"};
    EXPECT_EQ(RpsTexts::FairnessLine(stamped),
              "DRAWN UNDER 0123456789abcdef\u2026  \u00b7  NONCE 42  \u00b7  hmac-v2. Tap FAIR to verify.");
    // Nonce 0 is a real value and is printed. The ellipsis follows even a hash that was not cut,
    // and an empty algorithm reads as hmac-v1.
    RpsFairness shortHash{"abc", "", 0, ""};
    EXPECT_EQ(RpsTexts::FairnessLine(shortHash),
              "DRAWN UNDER abc\u2026  \u00b7  NONCE 0  \u00b7  hmac-v1. Tap FAIR to verify.")
        << "a short hash whole, the default algorithm";
}

// Both texts choose in the same order: the published price, then the last win, then a fallback.
// The first call passes both values, and the 2.5 must not show.
TEST(RpsReturnTexts, PreferThePublishedPriceThenTheLastWin)
{
    EXPECT_EQ(RpsTexts::DealReturn(std::string("1.96x"), D("2.5")), "PAYS UP TO 1.96x");
    EXPECT_EQ(RpsTexts::DealReturn(std::nullopt, D("1.96")), "Your last win on this market paid 1.96\u00d7.");
    EXPECT_EQ(RpsTexts::DealReturn(std::nullopt, std::nullopt),
              "The return is shown the moment a bet settles.");
    // The published price is passed on as it came, with its plain letter x, while a last win is
    // formatted here with the multiplication sign. With neither value the note is empty, where
    // DealReturn has a sentence.
    EXPECT_EQ(RpsTexts::MarketNote(std::string("1.96x"), D("2.5")), "1.96x");
    EXPECT_EQ(RpsTexts::MarketNote(std::nullopt, D("1.96")), "1.96\u00d7");
    EXPECT_EQ(RpsTexts::MarketNote(std::nullopt, std::nullopt), "");
    EXPECT_EQ(RpsTexts::ToggleLabel(true), "SAME \u00d73");
    EXPECT_EQ(RpsTexts::ToggleLabel(false), "PER ROUND");
}

// Payout and Stake are wire texts, and an empty one means the value is missing. The market is the
// same for each entry because this test does not vary it.
RpsHistoryEntry Entry(bool won, bool push, const char* payout, const char* stake)
{
    RpsHistoryEntry entry;
    entry.Market = "classic";
    entry.Won = won;
    entry.Push = push;
    entry.Payout = payout;
    entry.Stake = stake;
    return entry;
}

// The net is the sum of payout minus stake. The push entry has Won set as well, yet it is counted
// as pushed and not as won, so Push has to be looked at before Won.
TEST(RpsTally, CountsTheOutcomesAndTheNetWhenEveryStakeIsKnown)
{
    // The expected net is written by the same AmountTexts that Tally is given, so this test pins
    // the sum and its place in the line, not how an amount is formatted.
    const Client::Feel::AmountTexts amounts;
    // A win paying 196 on 100, a loss on 50, a push paying 10 on 10: 96 - 50 + 0 = +46.
    std::vector<RpsHistoryEntry> entries{Entry(true, false, "196.0000", "100.0000"),
                                         Entry(false, false, "0.0000", "50.0000"),
                                         Entry(true, true, "10.0000", "10.0000")};
    EXPECT_EQ(RpsTexts::Tally(entries, amounts),
              "LAST 3  \u00b7  1 WON  \u00b7  1 PUSHED  \u00b7  1 LOST  \u00b7  " + amounts.Signed(D("46")));
    // The loss now has no payout and a stake of 250: (196 - 100) + (0 - 250) + (10 - 10) = -154.
    entries[1].Payout = "";
    entries[1].Stake = "250.0000";
    EXPECT_EQ(RpsTexts::Tally(entries, amounts),
              "LAST 3  \u00b7  1 WON  \u00b7  1 PUSHED  \u00b7  1 LOST  \u00b7  " + amounts.Signed(D("-154")))
        << "a missing payout is nothing paid";
    // One missing stake removes the whole net, since a sum over the other entries would be wrong.
    // The counts need no stake and stay.
    entries[2].Stake = "";
    EXPECT_EQ(RpsTexts::Tally(entries, amounts), "LAST 3  \u00b7  1 WON  \u00b7  1 PUSHED  \u00b7  1 LOST")
        << "a stake missing leaves the net out";
    // Without entries the text is empty, not a line of zeros.
    EXPECT_EQ(RpsTexts::Tally({}, amounts), "");
}

// Takes the first row of the feed even when it has no name, and writes "A player" for it. The
// named row behind it is not preferred.
TEST(RpsSocialLine, NamesTheFirstWinner)
{
    const Client::Feel::AmountTexts amounts;
    // The fields are name, payout, multiplier and currency. The multiplier does not appear in the
    // sentence, and the amount is written in the row's own currency.
    const std::vector<RpsFeedRow> rows{{"", "250.0000", "2.5000", "EUR"}, {"Mo", "10.0000", "1.9600", "USD"}};
    EXPECT_EQ(RpsTexts::SocialLine(rows, amounts),
              "A player just won " + amounts.Feed("250.0000", "EUR") + " on this game.");
    const std::vector<RpsFeedRow> named{{"Mo", "10.0000", "1.9600", "USD"}};
    EXPECT_EQ(RpsTexts::SocialLine(named, amounts),
              "Mo just won " + amounts.Feed("10.0000", "USD") + " on this game.");
    // An empty feed gives nullopt and not an empty sentence.
    EXPECT_EQ(RpsTexts::SocialLine({}, amounts), std::nullopt);
}

// The part times 100 over the total, so 3 of 4 is 75. A total of zero has to be caught before the
// division: in floating point 0 / 0 is not a number and would fail the last line.
TEST(RpsPercent, SharesTheTotal)
{
    EXPECT_FLOAT_EQ(RpsTexts::Percent(3, 4), 75);
    EXPECT_FLOAT_EQ(RpsTexts::Percent(1, 4), 25);
    EXPECT_FLOAT_EQ(RpsTexts::Percent(0, 4), 0);
    EXPECT_FLOAT_EQ(RpsTexts::Percent(0, 0), 0) << "no throws, no bar";
}

// Message is what the server sent along: nullopt for none, and an empty string is treated the same
// way. This row has no Why, its name is built from Code and Message.
struct DescribeRow
{
    const char* Code;
    std::optional<const char*> Message;
    const char* Text;
};

class RpsDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

// The rows with kSaid separate two groups. For stake_out_of_range, invalid_selection and
// validation_error the server's message replaces the game's text; for the other codes given one,
// the game's own wording stays.
TEST_P(RpsDescribe, NamesTheFailure)
{
    const DescribeRow& row = GetParam();
    const std::optional<std::string> message =
        row.Message ? std::optional<std::string>(*row.Message) : std::nullopt;
    EXPECT_EQ(RpsTexts::Describe(row.Code, message), row.Text);
}

// Differs from each of the game's own texts, so a result equal to it can only be the message
// passed through.
constexpr const char* kSaid = "The server said so.";

// max_win_exceeded reads the same as internal_error, the general text, and its server message is
// not shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsDescribe,
    ::testing::Values(
        DescribeRow{"stake_out_of_range", std::nullopt, "That stake is outside this game's limits."},
        DescribeRow{"stake_out_of_range", kSaid, kSaid},
        DescribeRow{"invalid_selection", "", "That selection is not one this game takes."},
        DescribeRow{"invalid_selection", kSaid, kSaid},
        DescribeRow{"validation_error", std::nullopt, "That bet is not one we can take."},
        DescribeRow{"validation_error", kSaid, kSaid},
        DescribeRow{"insufficient_funds", kSaid, "Not enough balance for this bet."},
        DescribeRow{"unauthorized", kSaid, "Sign in to keep playing."},
        DescribeRow{"account_inactive", std::nullopt, "This account is not active."},
        DescribeRow{"rate_limited", std::nullopt, "Too many attempts. Wait a moment."},
        DescribeRow{"network_unreachable", std::nullopt, "Cannot reach the server. Check your connection."},
        DescribeRow{"timeout", std::nullopt, "The server took too long to answer."},
        DescribeRow{"malformed_response", kSaid, "The server's answer was incomplete. Nothing was rendered."},
        DescribeRow{"game_unavailable", std::nullopt, "This game is not available right now."},
        DescribeRow{"demo_rate_limited", kSaid, "Too many demo bets. Wait a moment."},
        DescribeRow{"demo_session_expired", kSaid, "The demo session ended. Start another, it is free."},
        DescribeRow{"demo_topup_refused", kSaid, "You still have demo credits to play with."},
        DescribeRow{"demo_credits_exhausted", kSaid, "Out of demo credits."},
        DescribeRow{"demo_not_available", std::nullopt, "This game cannot be played in demo."},
        DescribeRow{"internal_error", kSaid, "Something went wrong. Try again."},
        DescribeRow{"max_win_exceeded", kSaid, "Something went wrong. Try again."}),
    TestNames::From([](const DescribeRow& row) {
        // Three codes appear twice, so the code alone would give duplicate names. The first star
        // opens the optional and the second reads the first character, which is zero for an empty
        // message: the invalid_selection row with "" gets no suffix and the one with kSaid does.
        return std::string(row.Code) + (row.Message && **row.Message ? " with a message" : "");
    }));

} // namespace
} // namespace Casino::Games::Rps
