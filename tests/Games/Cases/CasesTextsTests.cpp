// The screen's texts: the error table, the draw note, the prize look by heat, the rail's tally,
// the last-opening line and the seed line.
#include "Games/Cases/CasesTexts.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::Cases {
namespace {

using Platform::Decimal;

// Feeds fixed inputs to the text helpers in CasesTexts and compares the strings, or the prize
// look, that come back. Most suites follow one pattern: a row struct holds the input and the
// expected answer, a TEST_P body makes the call, and an instantiation lists the rows and takes
// each test's name from the row's Why. Grouped and LastOpening are checked in plain tests instead.
// Nothing is carried from one case to the next, so rows can be added or reordered freely as long
// as each Why stays distinct.
struct DescribeRow
{
    const char* Why;
    const char* Code;
    // Null means the server sent no message. An empty string is a separate input, and the stake
    // table row for it expects the same built-in sentence as null.
    std::optional<std::string> Message;
    const char* Text;
};

class CasesDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(CasesDescribe, MapsTheCode)
{
    const DescribeRow& row = GetParam();
    // The whole sentence is compared, so changing a wording in CasesTexts means changing its row
    // here too.
    EXPECT_EQ(CasesTexts::Describe(row.Code, row.Message), row.Text);
}

// Shared by the three rows that have no sentence of their own: an expired demo session without a
// message, a malformed response and an unknown code.
constexpr const char* kFallback = "Something went wrong. Try again.";

// The rows settle whose words win when a message is present. Stake range, validation, invalid
// selection and the exhausted demo credits give way to the server's text, while unauthorized,
// insufficient funds and game unavailable keep the built-in one. An unknown code drops the
// message, so text arriving under an unexpected code never reaches the player.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesDescribe,
    ::testing::Values(
        DescribeRow{"stake out of range", "stake_out_of_range", std::nullopt,
                    "That stake is outside this case's limits."},
        DescribeRow{"stake out of range with the servers words", "stake_out_of_range", "From 10.00.",
                    "From 10.00."},
        DescribeRow{"stake out of range with an empty message", "stake_out_of_range", "",
                    "That stake is outside this case's limits."},
        DescribeRow{"unauthorized keeps our words", "unauthorized", "Token expired.",
                    "Sign in to keep playing."},
        DescribeRow{"insufficient funds", "insufficient_funds", "No.", "Not enough balance for this bet."},
        DescribeRow{"network unreachable", "network_unreachable", std::nullopt,
                    "Cannot reach the server. Check your connection."},
        DescribeRow{"account inactive", "account_inactive", std::nullopt, "This account is not active."},
        DescribeRow{"rate limited", "rate_limited", std::nullopt, "Too many attempts. Wait a moment."},
        DescribeRow{"validation error", "validation_error", std::nullopt, "That bet is not one we can take."},
        DescribeRow{"validation error with the servers words", "validation_error", "Bad tier.", "Bad tier."},
        DescribeRow{"timeout", "timeout", std::nullopt, "The server took too long to answer."},
        DescribeRow{"game unavailable", "game_unavailable", "Closed.",
                    "This game is not available right now."},
        DescribeRow{"invalid selection", "invalid_selection", std::nullopt,
                    "That selection is not one this game takes."},
        DescribeRow{"invalid selection with the servers words", "invalid_selection", "Pick a case.",
                    "Pick a case."},
        DescribeRow{"a demo code with a message", "demo_credits_exhausted", "Top up first.", "Top up first."},
        DescribeRow{"a demo code without a message", "demo_session_expired", std::nullopt, kFallback},
        DescribeRow{"malformed response", "malformed_response", std::nullopt, kFallback},
        DescribeRow{"an unknown code ignores the message", "teapot", "I am a teapot.", kFallback}),
    TestNames::From(&DescribeRow::Why));

struct DrawRow
{
    const char* Why;
    int32_t R;
    // Zero-based on the way in and one-based in the note, so row 4 reads ROW 5. A value of -1
    // means there is no row, just as -1 in R means there is no draw.
    int32_t Row;
    const char* Note;
};

class CasesDrawNote : public ::testing::TestWithParam<DrawRow>
{
};

TEST_P(CasesDrawNote, ShowsTheDrawAndItsRowOneBased)
{
    const DrawRow& row = GetParam();
    EXPECT_EQ(CasesTexts::DrawNote(row.R, row.Row), row.Note);
}

// A missing draw outranks a valid row: R -1 with row 2 still gives the resting text. With R 1234
// and row 2 the draw is grouped to 1,234 and the row becomes 2 + 1 = 3. A missing row removes the
// separator and the ROW part together, where adding one to -1 would have printed ROW 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesDrawNote,
    ::testing::Values(DrawRow{"no draw keeps the resting text", -1, 2, "THE PRIZE IS DRAWN FROM 10,000"},
                      DrawRow{"zero on the first row", 0, 0, "0 / 10,000 \u00b7 ROW 1"},
                      DrawRow{"three digits have no separator", 999, 4, "999 / 10,000 \u00b7 ROW 5"},
                      DrawRow{"four digits are grouped", 1234, 2, "1,234 / 10,000 \u00b7 ROW 3"},
                      DrawRow{"the last draw", 9999, 11, "9,999 / 10,000 \u00b7 ROW 12"},
                      DrawRow{"a draw without a row", 5000, -1, "5,000 / 10,000"}),
    TestNames::From(&DrawRow::Why));

TEST(CasesGrouped, PutsACommaBetweenThousands)
{
    EXPECT_EQ(CasesTexts::Grouped(0), "0");
    EXPECT_EQ(CasesTexts::Grouped(100), "100");
    EXPECT_EQ(CasesTexts::Grouped(1000), "1,000");
    EXPECT_EQ(CasesTexts::Grouped(123456), "123,456");
    // Seven digits need two commas, which shows that grouping repeats and does not stop after the
    // first thousand.
    EXPECT_EQ(CasesTexts::Grouped(1234567), "1,234,567");
    // The sign stays in front while the digits group from the right into 12 and 345.
    EXPECT_EQ(CasesTexts::Grouped(-12345), "-12,345");
}

struct LookRow
{
    const char* Why;
    Client::Feel::HeatTier Heat;
    PrizeShape Shape;
    int32_t Rays;
    double Force;
};

class CasesPrizeLook : public ::testing::TestWithParam<LookRow>
{
};

TEST_P(CasesPrizeLook, FollowsTheHeat)
{
    const LookRow& row = GetParam();
    const PrizeLook look = CasesTexts::LookOf(row.Heat);
    EXPECT_EQ(look.Shape, row.Shape);
    EXPECT_EQ(look.Rays, row.Rays);
    // Compared to within a few units in the last place, so 0.33 and 0.66 mean those decimals and
    // not a third and two thirds.
    EXPECT_DOUBLE_EQ(look.Force, row.Force);
}

// Shape alone does not tell the top two heats apart, since both are stars. The rays (11 against
// 15) and the force (0.66 against 1.0) carry the difference, and both grow at each step up from
// Low.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesPrizeLook,
    ::testing::Values(LookRow{"low is a coin", Client::Feel::HeatTier::Low, PrizeShape::Coin, 4, 0},
                      LookRow{"mid is a gem", Client::Feel::HeatTier::Mid, PrizeShape::Gem, 7, 0.33},
                      LookRow{"high is a star", Client::Feel::HeatTier::High, PrizeShape::Star, 11, 0.66},
                      LookRow{"max is a star at full force", Client::Feel::HeatTier::Max, PrizeShape::Star,
                              15, 1.0}),
    TestNames::From(&LookRow::Why));

struct TallyRow
{
    const char* Why;
    int32_t Opened;
    int32_t Empty;
    // Kept as text and parsed to a Decimal, so 12.345 reaches the rounding exactly and not as a
    // nearby binary fraction.
    const char* Best;
    const char* Text;
};

class CasesTally : public ::testing::TestWithParam<TallyRow>
{
};

TEST_P(CasesTally, CountsTheRail)
{
    const TallyRow& row = GetParam();
    EXPECT_EQ(CasesTexts::Tally(row.Opened, row.Empty, Decimal::Parse(row.Best)), row.Text);
}

// Each part appears only when it has something to say: no empty count at 0, no best at 0, and no
// text at all when nothing was opened. The 12.345 row also fixes the rounding, because a tie going
// to the even digit would give 12.34 and the expected text is 12.35.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesTally,
    ::testing::Values(TallyRow{"nothing opened writes nothing", 0, 0, "0", ""},
                      TallyRow{"all paid", 2, 0, "2.5", "2 opened \u00b7 best 2.50x"},
                      TallyRow{"some empty", 5, 3, "12.345", "5 opened \u00b7 3 empty \u00b7 best 12.35x"},
                      TallyRow{"all empty has no best", 4, 4, "0", "4 opened \u00b7 4 empty"}),
    TestNames::From(&TallyRow::Why));

// A multiplier is shown only when the entry is won and also pays above 0. The last two checks
// break one condition each: won with 0, then lost with 3, and both must read EMPTY.
TEST(CasesLastOpening, NamesTheTierAndWhatItPaid)
{
    EXPECT_EQ(CasesTexts::LastOpening("gold", {"gold", Decimal::Parse("2.5"), true}),
              "LAST GOLD \u00b7 2.50x");
    EXPECT_EQ(CasesTexts::LastOpening("silver", {"silver", Decimal::Parse("0"), false}),
              "LAST SILVER \u00b7 EMPTY");
    EXPECT_EQ(CasesTexts::LastOpening("bronze", {"bronze", Decimal::Parse("0"), true}),
              "LAST BRONZE \u00b7 EMPTY")
        << "a won bet that paid nothing reads empty";
    EXPECT_EQ(CasesTexts::LastOpening("bronze", {"bronze", Decimal::Parse("3"), false}),
              "LAST BRONZE \u00b7 EMPTY")
        << "a lost bet reads empty whatever its multiplier";
}

struct SeedRow
{
    const char* Why;
    // Filled by position. The first flag turns the whole line on, and the last one decides whether
    // the nonce is written.
    CasesSeeds Seeds;
    const char* Line;
};

class CasesSeedLine : public ::testing::TestWithParam<SeedRow>
{
};

TEST_P(CasesSeedLine, ShowsTheHashFaceAndNonce)
{
    EXPECT_EQ(CasesTexts::SeedLine(GetParam().Seeds), GetParam().Line);
}

// Sixty-four characters long; the line shows its first eight, 01234567, followed by an ellipsis.
const std::string kHash64 = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Any record without a usable hash falls back to the plain title, even if it has a nonce. The cut
// starts at the ninth character, so eight show whole with no ellipsis. Nonce 0 is still printed
// when the last flag is set, while nonce 7 is left out when it is not, so the flag decides and not
// the number.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesSeedLine,
    ::testing::Values(SeedRow{"the zero record", CasesSeeds{}, "PROVABLY FAIR"},
                      SeedRow{"not configured", CasesSeeds{false, kHash64, 3, true}, "PROVABLY FAIR"},
                      SeedRow{"an empty hash", CasesSeeds{true, "", 3, true}, "PROVABLY FAIR"},
                      SeedRow{"no hash", CasesSeeds{true, std::nullopt, 3, true}, "PROVABLY FAIR"},
                      SeedRow{"a long hash is cut to eight", CasesSeeds{true, kHash64, 42, true},
                              "SEED 01234567\u2026 \u00b7 NONCE 42"},
                      SeedRow{"eight characters show whole", CasesSeeds{true, "abcdef01", 0, true},
                              "SEED abcdef01 \u00b7 NONCE 0"},
                      SeedRow{"nine characters are cut", CasesSeeds{true, "abcdef012", 7, false},
                              "SEED abcdef01\u2026"}),
    TestNames::From(&SeedRow::Why));

} // namespace
} // namespace Casino::Games::Cases
