// The sheet's wording: badges, author lines, ticket lines and the write error lines.
#include "Support/SupportTexts.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Support {
namespace {

// One row of the badge table. Why becomes the test's name through TestNames, so "unknown word" is
// listed as unknown_word.
struct StatusCase
{
    const char* Why;
    const char* Status;
    const char* Word;
    const char* Modifier;
};

class StatusBadge : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(StatusBadge, ReadsTheServersWord)
{
    // Word and modifier are checked separately because they fall back differently when the status
    // is not a known one.
    EXPECT_EQ(SupportTexts::StatusWord(GetParam().Status), GetParam().Word);
    EXPECT_EQ(SupportTexts::StatusModifier(GetParam().Status), GetParam().Modifier);
}

// The unknown status "escalated" is shown upper-cased as "ESCALATED" but borrows the modifier
// "open", so it still has a style. An empty status gives an empty word with that same modifier.
INSTANTIATE_TEST_SUITE_P(Cases, StatusBadge,
                         ::testing::Values(StatusCase{"open", "open", "WITH SUPPORT", "open"},
                                           StatusCase{"pending", "pending", "YOUR TURN", "pending"},
                                           StatusCase{"resolved", "resolved", "RESOLVED", "resolved"},
                                           StatusCase{"unknown word", "escalated", "ESCALATED", "open"},
                                           StatusCase{"absent", "", "", "open"}),
                         TestNames::From(&StatusCase::Why));

struct AuthorCase
{
    const char* Why;
    const char* Type;
    // Absent and empty are different inputs here, and the table expects the same line for both.
    std::optional<std::string> Operator;
    const char* Line;
    const char* Modifier;
};

class AuthorLine : public ::testing::TestWithParam<AuthorCase>
{
};

TEST_P(AuthorLine, NamesWhoWrote)
{
    TicketMessageView message;
    message.AuthorType = GetParam().Type;
    message.OperatorUsername = GetParam().Operator;
    EXPECT_EQ(SupportTexts::AuthorLine(message), GetParam().Line);
    EXPECT_EQ(SupportTexts::AuthorModifier(message.AuthorType), GetParam().Modifier);
}

// The operator's name is upper-cased after the dot, "maria" to "MARIA". The last row gives a "bot"
// a name as well, to show that the name is used for operators and ignored for an unknown author
// type.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuthorLine,
    ::testing::Values(AuthorCase{"player", "player", std::nullopt, "YOU", "player"},
                      AuthorCase{"operator without a name", "operator", std::nullopt, "SUPPORT", "operator"},
                      AuthorCase{"operator with an empty name", "operator", "", "SUPPORT", "operator"},
                      AuthorCase{"named operator", "operator", "maria", "SUPPORT \u00B7 MARIA", "operator"},
                      AuthorCase{"anyone else", "bot", "maria", "SYSTEM", "system"}),
    TestNames::From(&AuthorCase::Why));

TEST(TicketLine, CountsMessagesAndDatesTheLastOneElseTheOpening)
{
    TicketSummaryView ticket;
    // With no dates set, the line ends after the count, and one message takes the singular.
    ticket.MessageCount = 1;
    EXPECT_EQ(SupportTexts::TicketLine(ticket), "1 message");
    ticket.CreatedAt = "2026-05-04T10:00:00Z";
    // The expected text calls ShortDate itself, so this checks which date is chosen and not how it
    // is written.
    EXPECT_EQ(SupportTexts::TicketLine(ticket),
              "1 message \u00B7 last " + SupportTexts::ShortDate(ticket.CreatedAt));
    ticket.MessageCount = 4;
    // Both dates are set now, and the last message's date wins over the opening date.
    ticket.LastMessageAt = "2026-06-01T08:05:00Z";
    EXPECT_EQ(SupportTexts::TicketLine(ticket),
              "4 messages \u00B7 last " + SupportTexts::ShortDate(ticket.LastMessageAt));
    // Guards the check above: if both dates had the same short text, it could not tell which of
    // them was used.
    EXPECT_NE(SupportTexts::ShortDate(ticket.LastMessageAt), SupportTexts::ShortDate(ticket.CreatedAt));
    // A text that is not a date and a date that is absent both give a dash, so the player never
    // sees the raw text.
    EXPECT_EQ(SupportTexts::ShortDate(std::string("yesterday")), "\u2014");
    EXPECT_EQ(SupportTexts::ShortDate(std::nullopt), "\u2014");
}

struct WriteErrorCase
{
    const char* Why;
    // The error code of the failed write; nullopt stands for a failure that brought no code.
    std::optional<std::string> Code;
    const char* Line;
};

class WriteErrorLine : public ::testing::TestWithParam<WriteErrorCase>
{
};

TEST_P(WriteErrorLine, TellsThePlayerWhatHappened)
{
    EXPECT_EQ(SupportTexts::WriteErrorLine(GetParam().Code), GetParam().Line);
}

// Known codes have a sentence of their own, and an unknown one is quoted in brackets, as in
// "(rate_limited)". No code and "network_unreachable" share the line that says nothing was sent,
// which a timeout must not claim.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteErrorLine,
    ::testing::Values(WriteErrorCase{"resolved", "invalid_state",
                                     "This conversation is resolved. Open a new one to carry on."},
                      WriteErrorCase{"too long", "validation_error",
                                     "That message was refused. Keep it under 4,000 characters."},
                      WriteErrorCase{
                          "signed out", "unauthorized",
                          "Your session ended. Sign in again and the conversation will still be here."},
                      WriteErrorCase{"other code", "rate_limited", "The message was refused (rate_limited)."},
                      WriteErrorCase{"no code", std::nullopt,
                                     "Could not reach support. Nothing was sent \u2014 try again."},
                      WriteErrorCase{"unreachable", "network_unreachable",
                                     "Could not reach support. Nothing was sent \u2014 try again."},
                      // The request may have reached the desk before the answer was given up on.
                      WriteErrorCase{"timed out", "timeout",
                                     "Your message may not have arrived. Check the conversation before "
                                     "you send it again."}),
    TestNames::From(&WriteErrorCase::Why));

} // namespace
} // namespace Casino::Support
