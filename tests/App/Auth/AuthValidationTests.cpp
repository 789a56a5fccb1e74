/*
 * Checks the sign-in form's validation as tables: a row gives a case name, an input and the
 * expected result, and for a field rule a missing message means that the input passes. The
 * single-field rules come first, mixed with the conversions of country and birthdate to their wire
 * form. Then come the reading of the server's error issues and the message texts themselves. The
 * Validate tests at the end run several rules together and pin which fields each mode checks and
 * in what order. Today's date is passed in as a fixed value, so results do not depend on the
 * machine's clock.
 */
#include "App/Auth/AuthValidation.h"

#include "Net/ApiException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Casino::App {
namespace {

using Text = std::optional<std::string>;

// An absent text. As an input it means there is no value at all, which the tables test apart from
// an empty string; as an expected result it means no message or no converted value.
const Text kNone = std::nullopt;

// Counts copies of the piece, not characters: Repeat(kTwoEmoji, 4) is eight emoji. Zero copies
// give an empty string.
std::string Repeat(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Four UTF-16 units each (two surrogate pairs), so emoji lengths are counted in units.
const std::string kTwoEmoji = "\xF0\x9F\x98\x80\xF0\x9F\x8E\xB0";
// Arabic, written right to left: five letters, five units.
const std::string kRightToLeft = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";
// Far longer than the upper bounds tested here, so it shows which rules have a limit and which,
// such as the password when signing in, have none.
const std::string kTenThousand = Repeat("a", 10'000);

// These expected texts are asked from the code under test, so a row that uses one pins which rule
// answers and not its wording. RuleMessages further down pins the wording, except for the email
// text, which a ServerFieldIssues row spells out.
const std::string kIdentifierRule = AuthValidation::RuleMessage("identifier");
const std::string kTokenRule = AuthValidation::RuleMessage("token");
const std::string kPasswordRule = AuthValidation::RuleMessage("password");
const std::string kUsernameRule = AuthValidation::RuleMessage("username");
const std::string kEmailRule = AuthValidation::RuleMessage("email");
const std::string kPhoneRule = AuthValidation::RuleMessage("phone");
const std::string kCountryRule = AuthValidation::RuleMessage("country");

// One case for a single-field rule. The tables share this type, but only the password and username
// tests pass Mode on; in the others it has no effect on the result.
struct RuleRow
{
    // Also the source of the test's name, through TestNames::From. Keep it distinct within a
    // table, since GoogleTest refuses two parameter names that are the same.
    const char* Why;
    AuthMode Mode; // for the rules that depend on it
    Text Input;
    Text Expected; // the message, none when the rule holds
    // GoogleTest finds this function by argument-dependent lookup; without it a row would be
    // printed as raw bytes.
    friend void PrintTo(const RuleRow& row, std::ostream* os) { *os << row.Why; }
};

// An empty fixture for each rule gives its table a suite name of its own, so one rule's rows can
// be run with a filter.
class IdentifierRule : public ::testing::TestWithParam<RuleRow>
{
};

TEST_P(IdentifierRule, ChecksTheTrimmedLength)
{
    // Comparing the whole optional covers both outcomes: a passing row expects no value, and a
    // failing row expects the exact message.
    EXPECT_EQ(AuthValidation::ValidateIdentifier(GetParam().Input), GetParam().Expected);
}

// Blank input and a wrong length get different messages. The bounds are 3 and 190 units, both
// allowed, and are measured after trimming: ab with three spaces on either side is eight
// characters as typed but two once trimmed, so it fails. One emoji is two UTF-16 units and too
// short, while two make four and pass. Characters are not limited to ASCII, as the Arabic row
// shows.
INSTANTIATE_TEST_SUITE_P(
    Rows, IdentifierRule,
    ::testing::Values(
        RuleRow{"none", AuthMode::Forgot, kNone, "Enter your username or email address."},
        RuleRow{"empty", AuthMode::Forgot, "", "Enter your username or email address."},
        RuleRow{"white space only", AuthMode::Forgot, " \t ", "Enter your username or email address."},
        RuleRow{"2 characters", AuthMode::Forgot, "ab", kIdentifierRule},
        RuleRow{"3 characters", AuthMode::Forgot, "abc", kNone},
        RuleRow{"2 characters inside spaces", AuthMode::Forgot, "   ab   ", kIdentifierRule},
        RuleRow{"190 characters", AuthMode::Forgot, Repeat("a", 190), kNone},
        RuleRow{"191 characters", AuthMode::Forgot, Repeat("a", 191), kIdentifierRule},
        RuleRow{"190 characters inside spaces", AuthMode::Forgot, " " + Repeat("a", 190) + " ", kNone},
        RuleRow{"10000 characters", AuthMode::Forgot, kTenThousand, kIdentifierRule},
        RuleRow{"two emoji are four units", AuthMode::Forgot, kTwoEmoji, kNone},
        RuleRow{"one emoji is two units", AuthMode::Forgot, "\xF0\x9F\x98\x80", kIdentifierRule},
        RuleRow{"right to left text", AuthMode::Forgot, kRightToLeft, kNone},
        RuleRow{"an email address", AuthMode::Forgot, "ana@example.com", kNone}),
    TestNames::From(&RuleRow::Why));

class TokenRule : public ::testing::TestWithParam<RuleRow>
{
};

TEST_P(TokenRule, ChecksTheTrimmedLength)
{
    EXPECT_EQ(AuthValidation::ValidateToken(GetParam().Input), GetParam().Expected);
}

// The range is 16 to 200 units after trimming. A newline at the end of a pasted code is trimmed
// like a space, so fifteen letters with two spaces and a newline around them still count as 15.
// Four copies of kTwoEmoji are eight emoji of two units, 16 in all, which just reaches the lower
// bound.
INSTANTIATE_TEST_SUITE_P(
    Rows, TokenRule,
    ::testing::Values(
        RuleRow{"none", AuthMode::Reset, kNone, "Paste the reset code you were given."},
        RuleRow{"white space only", AuthMode::Reset, "    ", "Paste the reset code you were given."},
        RuleRow{"15 characters", AuthMode::Reset, Repeat("k", 15), kTokenRule},
        RuleRow{"16 characters", AuthMode::Reset, Repeat("k", 16), kNone},
        RuleRow{"15 characters inside spaces", AuthMode::Reset, "  " + Repeat("k", 15) + "\n", kTokenRule},
        RuleRow{"200 characters", AuthMode::Reset, Repeat("k", 200), kNone},
        RuleRow{"201 characters", AuthMode::Reset, Repeat("k", 201), kTokenRule},
        RuleRow{"10000 characters", AuthMode::Reset, kTenThousand, kTokenRule},
        RuleRow{"eight emoji are sixteen units", AuthMode::Reset, Repeat(kTwoEmoji, 4), kNone}),
    TestNames::From(&RuleRow::Why));

class PasswordRule : public ::testing::TestWithParam<RuleRow>
{
};

// Unlike the identifier and the token, the password is not trimmed, because a space can be part of
// it. Trimming it in the rule would refuse passwords that these rows accept.
TEST_P(PasswordRule, CountsThePasswordAsTyped)
{
    EXPECT_EQ(AuthValidation::ValidatePassword(GetParam().Mode, GetParam().Input), GetParam().Expected);
}

// Signing in asks only for a text that is not empty, so one space passes and so do 10,000 letters.
// The Register and Forgot rows hold a new password to 8 to 128 units. Seven letters and a trailing
// space count as 8 and pass. Two copies of kTwoEmoji are four emoji, or eight units; one copy and
// one more emoji give 4 + 2 = 6, which is too short. An empty password gets its own message in
// both modes, not the one about length.
INSTANTIATE_TEST_SUITE_P(
    Rows, PasswordRule,
    ::testing::Values(
        RuleRow{"none when signing in", AuthMode::Login, kNone, "Enter your password."},
        RuleRow{"empty when signing in", AuthMode::Login, "", "Enter your password."},
        RuleRow{"a single space signs in", AuthMode::Login, " ", kNone},
        RuleRow{"one character signs in", AuthMode::Login, "x", kNone},
        RuleRow{"10000 characters sign in", AuthMode::Login, kTenThousand, kNone},
        RuleRow{"empty when registering", AuthMode::Register, "", "Enter your password."},
        RuleRow{"7 characters", AuthMode::Register, Repeat("p", 7), kPasswordRule},
        RuleRow{"8 characters", AuthMode::Register, Repeat("p", 8), kNone},
        RuleRow{"8 spaces count as typed", AuthMode::Register, Repeat(" ", 8), kNone},
        RuleRow{"7 characters and a trailing space", AuthMode::Register, Repeat("p", 7) + " ", kNone},
        RuleRow{"128 characters", AuthMode::Register, Repeat("p", 128), kNone},
        RuleRow{"129 characters", AuthMode::Register, Repeat("p", 129), kPasswordRule},
        RuleRow{"10000 characters", AuthMode::Register, kTenThousand, kPasswordRule},
        RuleRow{"four emoji are eight units", AuthMode::Register, Repeat(kTwoEmoji, 2), kNone},
        RuleRow{"three emoji are six units", AuthMode::Register, kTwoEmoji + "\xF0\x9F\x98\x80",
                kPasswordRule},
        RuleRow{"control characters count", AuthMode::Register, "\x01\x02\x03\x04\x05\x06\x07\x08", kNone},
        RuleRow{"a new password of 7 in the forgot form", AuthMode::Forgot, Repeat("p", 7), kPasswordRule}),
    TestNames::From(&RuleRow::Why));

class UsernameRule : public ::testing::TestWithParam<RuleRow>
{
};

TEST_P(UsernameRule, AllowsAnyNameToSignInButOnlyPlainOnesToRegister)
{
    EXPECT_EQ(AuthValidation::ValidateUsername(GetParam().Mode, GetParam().Input), GetParam().Expected);
}

// Registering takes 3 to 32 ASCII letters, digits or underscores, while signing in only needs a
// name that is not blank, so ana-maria passes in one mode and fails in the other. A lone tab is
// blank and gets the prompt, not the rule message. The rows for characters that are refused use
// names of a permitted length: ana and a control character make four, and kRightToLeft is five
// units, so it must be the character that fails them.
INSTANTIATE_TEST_SUITE_P(
    Rows, UsernameRule,
    ::testing::Values(
        RuleRow{"none", AuthMode::Login, kNone, "Choose a username."},
        RuleRow{"blank when signing in", AuthMode::Login, "   ", "Choose a username."},
        RuleRow{"blank when registering", AuthMode::Register, "\t", "Choose a username."},
        RuleRow{"a hyphen signs in", AuthMode::Login, "ana-maria", kNone},
        RuleRow{"a hyphen does not register", AuthMode::Register, "ana-maria", kUsernameRule},
        RuleRow{"a letter outside ASCII signs in", AuthMode::Login, "jos\xC3\xA9", kNone},
        RuleRow{"a letter outside ASCII does not register", AuthMode::Register, "jos\xC3\xA9", kUsernameRule},
        RuleRow{"emoji do not register", AuthMode::Register, "ana" + kTwoEmoji, kUsernameRule},
        RuleRow{"right to left text does not register", AuthMode::Register, kRightToLeft, kUsernameRule},
        RuleRow{"a control character does not register", AuthMode::Register, "ana\x07", kUsernameRule},
        RuleRow{"an inner space does not register", AuthMode::Register, "ana maria", kUsernameRule},
        RuleRow{"2 characters", AuthMode::Register, "ab", kUsernameRule},
        RuleRow{"3 characters", AuthMode::Register, "a_1", kNone},
        RuleRow{"32 characters", AuthMode::Register, Repeat("Z", 32), kNone},
        RuleRow{"33 characters", AuthMode::Register, Repeat("Z", 33), kUsernameRule},
        RuleRow{"10000 characters sign in", AuthMode::Login, kTenThousand, kNone},
        RuleRow{"10000 characters do not register", AuthMode::Register, kTenThousand, kUsernameRule}),
    TestNames::From(&RuleRow::Why));

class EmailRule : public ::testing::TestWithParam<RuleRow>
{
};

// A blank address passes. Otherwise, after trimming, the text needs exactly one at sign with
// something before it, and after it a dot that has text on both sides. White space and control
// characters inside are refused, but other characters outside ASCII are allowed.
TEST_P(EmailRule, ChecksTheShapeOfAnOptionalAddress)
{
    EXPECT_EQ(AuthValidation::ValidateEmail(GetParam().Input), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EmailRule,
    ::testing::Values(
        RuleRow{"none is optional", AuthMode::Register, kNone, kNone},
        RuleRow{"empty is optional", AuthMode::Register, "", kNone},
        RuleRow{"blank is optional", AuthMode::Register, "   ", kNone},
        RuleRow{"a plain address", AuthMode::Register, "ana@example.com", kNone},
        RuleRow{"an address inside spaces", AuthMode::Register, "  ana@example.com ", kNone},
        RuleRow{"a second dot after the first", AuthMode::Register, "ana@mail.example.", kNone},
        RuleRow{"two at signs", AuthMode::Register, "ana@@example.com", kEmailRule},
        RuleRow{"two separate at signs", AuthMode::Register, "a@b@example.com", kEmailRule},
        RuleRow{"nothing before the at sign", AuthMode::Register, "@example.com", kEmailRule},
        RuleRow{"no at sign", AuthMode::Register, "ana.example.com", kEmailRule},
        RuleRow{"no dot after the at sign", AuthMode::Register, "ana.b@example", kEmailRule},
        RuleRow{"the dot right after the at sign", AuthMode::Register, "ana@.com", kEmailRule},
        RuleRow{"the dot last", AuthMode::Register, "ana@example.", kEmailRule},
        RuleRow{"a space inside", AuthMode::Register, "ana maria@example.com", kEmailRule},
        RuleRow{"a tab inside", AuthMode::Register, "ana@exa\tmple.com", kEmailRule},
        RuleRow{"a control character inside", AuthMode::Register, "ana\x01@example.com", kEmailRule},
        RuleRow{"a C1 control character inside", AuthMode::Register,
                "ana@ex\xC2\x85"
                "ample.com",
                kEmailRule},
        RuleRow{"emoji before the at sign", AuthMode::Register, kTwoEmoji + "@example.com", kNone},
        RuleRow{"right to left text", AuthMode::Register, kRightToLeft + "@" + kRightToLeft + ".com", kNone},
        RuleRow{"10000 characters without an at sign", AuthMode::Register, kTenThousand, kEmailRule}),
    TestNames::From(&RuleRow::Why));

class PhoneRule : public ::testing::TestWithParam<RuleRow>
{
};

// The lower bound counts digits and the upper bound counts characters, so both have to be tested:
// 12 345 is six characters long but has five digits and fails, while 20 characters pass and 21 do
// not.
TEST_P(PhoneRule, NeedsSixDigitsAndPlainPunctuation)
{
    EXPECT_EQ(AuthValidation::ValidatePhone(GetParam().Input), GetParam().Expected);
}

// Spaces, brackets and hyphens may stand between the digits; dots, letters and tabs may not. A
// plus is accepted in first place only, and trimming comes before that check, so two spaces and
// then +225550100 pass. Eight Arabic digits are more than six, yet they fail because only ASCII
// digits count.
INSTANTIATE_TEST_SUITE_P(
    Rows, PhoneRule,
    ::testing::Values(
        RuleRow{"none is optional", AuthMode::Register, kNone, kNone},
        RuleRow{"blank is optional", AuthMode::Register, "  ", kNone},
        RuleRow{"plus spaces and a bracketed area code", AuthMode::Register, "+91 (22) 555-0100", kNone},
        RuleRow{"six digits", AuthMode::Register, "123456", kNone},
        RuleRow{"five digits", AuthMode::Register, "12345", kPhoneRule},
        RuleRow{"five digits padded to six characters", AuthMode::Register, "12 345", kPhoneRule},
        RuleRow{"a plus not first", AuthMode::Register, "91+225550100", kPhoneRule},
        RuleRow{"a plus first after trimming", AuthMode::Register, "  +225550100", kNone},
        RuleRow{"a dot", AuthMode::Register, "22.555.0100", kPhoneRule},
        RuleRow{"a letter", AuthMode::Register, "225550100x", kPhoneRule},
        RuleRow{"a tab", AuthMode::Register, "22\t5550100", kPhoneRule},
        RuleRow{"20 characters", AuthMode::Register, Repeat("1", 20), kNone},
        RuleRow{"21 characters", AuthMode::Register, Repeat("1", 21), kPhoneRule},
        RuleRow{"Arabic digits are not ASCII digits", AuthMode::Register, Repeat("\xD9\xA3", 8), kPhoneRule},
        RuleRow{"10000 digits", AuthMode::Register, Repeat("1", 10'000), kPhoneRule}),
    TestNames::From(&RuleRow::Why));

class CountryRule : public ::testing::TestWithParam<RuleRow>
{
};

TEST_P(CountryRule, NeedsTwoAsciiLetters)
{
    EXPECT_EQ(AuthValidation::ValidateCountry(GetParam().Input), GetParam().Expected);
}

// Both cases pass, since turning the code into upper case is the work of CountryToWire and not of
// this rule. The text is trimmed first, but a space between the letters stays, which makes I N
// three characters. The row with letters outside ASCII has two letters, so it fails by their kind
// and not by their number.
INSTANTIATE_TEST_SUITE_P(
    Rows, CountryRule,
    ::testing::Values(RuleRow{"none is optional", AuthMode::Register, kNone, kNone},
                      RuleRow{"blank is optional", AuthMode::Register, " ", kNone},
                      RuleRow{"upper case", AuthMode::Register, "IN", kNone},
                      RuleRow{"lower case", AuthMode::Register, "np", kNone},
                      RuleRow{"inside spaces", AuthMode::Register, " ae ", kNone},
                      RuleRow{"three letters", AuthMode::Register, "IND", kCountryRule},
                      RuleRow{"one letter", AuthMode::Register, "I", kCountryRule},
                      RuleRow{"a digit", AuthMode::Register, "I1", kCountryRule},
                      RuleRow{"letters outside ASCII", AuthMode::Register, "\xC3\x89S", kCountryRule},
                      RuleRow{"a space between", AuthMode::Register, "I N", kCountryRule}),
    TestNames::From(&RuleRow::Why));

// The conversion does not judge the code: ind becomes IND although the country rule refuses three
// letters, so a caller has to run the rule as well. Blank text becomes no value, not an empty
// string.
TEST(CountryToWire, IsTheTrimmedCodeInUpperCaseOrNoneWhenBlank)
{
    EXPECT_EQ(AuthValidation::CountryToWire(" in\t"), Text("IN"));
    EXPECT_EQ(AuthValidation::CountryToWire("Bd"), Text("BD"));
    EXPECT_EQ(AuthValidation::CountryToWire("   "), kNone);
    EXPECT_EQ(AuthValidation::CountryToWire(""), kNone);
    EXPECT_EQ(AuthValidation::CountryToWire(kNone), kNone);
    EXPECT_EQ(AuthValidation::CountryToWire("ind"), Text("IND")) << "converted, the rule then refuses it";
}

// Today, for every birthdate row: 15 June 2024.
const Platform::DateTime kToday(2024, 6, 15, 13, 45);

class BirthdateRule : public ::testing::TestWithParam<RuleRow>
{
};

// The order of the steps shows where an input breaks two of them. The year 0000 is before 1900 but
// is reported as a date that does not exist, so existence is checked before the year. Tomorrow's
// date is also too young, but is reported as being in the future, so that check comes before the
// age.
TEST_P(BirthdateRule, TheFirstBrokenStepGivesTheMessage)
{
    EXPECT_EQ(AuthValidation::ValidateBirthdate(GetParam().Input, kToday), GetParam().Expected);
}

// With today at 15 June 2024, a birthdate of 2006-06-15 gives exactly 18 and passes, while
// 2006-06-16 is one day short. The lowest accepted year is 1900: its first day passes and the day
// before it gets the message about the year. Spaces around the date are allowed, but the month
// must have two digits and the separators must be hyphens.
INSTANTIATE_TEST_SUITE_P(
    Rows, BirthdateRule,
    ::testing::Values(
        RuleRow{"none", AuthMode::Register, kNone, "Enter your date of birth."},
        RuleRow{"blank", AuthMode::Register, "  ", "Enter your date of birth."},
        RuleRow{"a plain date", AuthMode::Register, "1990-07-05", kNone},
        RuleRow{"a date inside spaces", AuthMode::Register, " 1990-07-05 ", kNone},
        RuleRow{"1899 gives the year", AuthMode::Register, "1899-12-31", "Check the year."},
        RuleRow{"1900 passes", AuthMode::Register, "1900-01-01", kNone},
        RuleRow{"29 February of a common year", AuthMode::Register, "2001-02-29",
                "That date does not exist. Check the day, month and year."},
        RuleRow{"29 February of a leap year", AuthMode::Register, "2000-02-29", kNone},
        RuleRow{"31 April", AuthMode::Register, "1990-04-31",
                "That date does not exist. Check the day, month and year."},
        RuleRow{"a one digit month", AuthMode::Register, "1990-7-05",
                "That date does not exist. Check the day, month and year."},
        RuleRow{"slashes", AuthMode::Register, "1990/07/05",
                "That date does not exist. Check the day, month and year."},
        RuleRow{"tomorrow", AuthMode::Register, "2024-06-16", "That date is in the future."},
        RuleRow{"today is too young", AuthMode::Register, "2024-06-15", AuthValidation::UnderageMessage()},
        RuleRow{"18 tomorrow", AuthMode::Register, "2006-06-16", AuthValidation::UnderageMessage()},
        RuleRow{"18 today", AuthMode::Register, "2006-06-15", kNone},
        RuleRow{"the year 0000 does not exist", AuthMode::Register, "0000-01-01",
                "That date does not exist. Check the day, month and year."},
        RuleRow{"10000 characters", AuthMode::Register, kTenThousand,
                "That date does not exist. Check the day, month and year."}),
    TestNames::From(&RuleRow::Why));

// One minute before midnight on 14 June still counts as 14 June, so someone born on 2006-06-15 is
// a day short of 18; the same birthdate passes in the rows above, where today is the 15th. This
// plain test can share the name BirthdateRule because the table's suite is registered as
// Rows/BirthdateRule.
TEST(BirthdateRule, TodayIsReadInUtcFromTheCurrentClock)
{
    // 18 on 15 June 2024 counts from the clock's UTC date, not from a local one.
    EXPECT_EQ(AuthValidation::ValidateBirthdate("2006-06-15", Platform::DateTime(2024, 6, 14, 23, 59)),
              AuthValidation::UnderageMessage());
    // The rows compare with UnderageMessage() itself, so this line is what pins its wording.
    EXPECT_EQ(AuthValidation::UnderageMessage(), "You must be 18 or over to open an account.");
}

struct WireDateRow
{
    const char* Why;
    // Inside this struct the name means the member and hides the file's Text alias. Unlike the
    // alias, it cannot be absent.
    std::string Text;
    std::optional<AuthValidation::WireDate> Expected;
    friend void PrintTo(const WireDateRow& row, std::ostream* os) { *os << row.Why; }
};

class WireDateParse : public ::testing::TestWithParam<WireDateRow>
{
};

TEST_P(WireDateParse, ReadsOnlyRealDatesInTheExactForm)
{
    const auto parsed = AuthValidation::TryParseWireDate(GetParam().Text);
    // An ASSERT, so that a mismatch ends the test here; going on would read an empty optional
    // below. When both sides are empty there are no parts to compare.
    ASSERT_EQ(parsed.has_value(), GetParam().Expected.has_value());
    if (!parsed) return;
    EXPECT_EQ(parsed->Year, GetParam().Expected->Year);
    EXPECT_EQ(parsed->Month, GetParam().Expected->Month);
    EXPECT_EQ(parsed->Day, GetParam().Expected->Day);
}

// The form is exactly ten characters: four digits, two and two, with hyphens between. Nothing is
// trimmed, so a leading space fails here although the birthdate rule accepts it. Years run from 1
// to 9999, wider than that rule allows. The year 1900 divides by 100 but not by 400, so it has no
// 29 February, while 2000 divides by 400 and has one. The text +990-01-01 is ten characters long
// too, so it checks that a sign is not read as part of a number.
INSTANTIATE_TEST_SUITE_P(
    Rows, WireDateParse,
    ::testing::Values(
        WireDateRow{"a plain date", "1990-07-05", AuthValidation::WireDate{1990, 7, 5}},
        WireDateRow{"the first day of the calendar", "0001-01-01", AuthValidation::WireDate{1, 1, 1}},
        WireDateRow{"the last day of the calendar", "9999-12-31", AuthValidation::WireDate{9999, 12, 31}},
        WireDateRow{"29 February 2000", "2000-02-29", AuthValidation::WireDate{2000, 2, 29}},
        WireDateRow{"29 February 1900 is a common year", "1900-02-29", std::nullopt},
        WireDateRow{"month 13", "1990-13-01", std::nullopt},
        WireDateRow{"month 00", "1990-00-01", std::nullopt},
        WireDateRow{"day 00", "1990-01-00", std::nullopt},
        WireDateRow{"a sign in the year", "+990-01-01", std::nullopt},
        WireDateRow{"a space in the day", "1990-01- 1", std::nullopt},
        WireDateRow{"a leading space", " 1990-01-01", std::nullopt},
        WireDateRow{"eleven characters", "1990-01-011", std::nullopt},
        WireDateRow{"full width digits", "\xEF\xBC\x91\xEF\xBC\x99\xEF\xBC\x99\xEF\xBC\x90-01-01",
                    std::nullopt},
        WireDateRow{"a time after the date", "1990-01-01T00:00", std::nullopt},
        WireDateRow{"empty", "", std::nullopt}),
    TestNames::From(&WireDateRow::Why));

// The birthdate comes first and the day to count to second. The age is the difference of the
// years, less one while the birthday has not been reached in the later year: 2022 - 2004 is 18,
// but 28 February comes before the 29th, so the result is 17. On 1 March the birthday has passed
// and the result is 18.
TEST(AgeInYears, CountsWholeYearsAndALeapDayComesOfAgeOnTheFirstOfMarch)
{
    using D = AuthValidation::WireDate;
    EXPECT_EQ(AuthValidation::AgeInYears(D{2004, 2, 29}, D{2022, 2, 28}), 17);
    EXPECT_EQ(AuthValidation::AgeInYears(D{2004, 2, 29}, D{2022, 3, 1}), 18);
    EXPECT_EQ(AuthValidation::AgeInYears(D{2004, 2, 29}, D{2024, 2, 29}), 20);
    EXPECT_EQ(AuthValidation::AgeInYears(D{1990, 7, 5}, D{2008, 7, 4}), 17);
    EXPECT_EQ(AuthValidation::AgeInYears(D{1990, 7, 5}, D{2008, 7, 5}), 18);
    // The month is compared before the day: 30 is more than 5, but June comes before July, so the
    // birthday is still ahead and 2008 - 1990 = 18 drops to 17.
    EXPECT_EQ(AuthValidation::AgeInYears(D{1990, 7, 5}, D{2008, 6, 30}), 17);
    EXPECT_EQ(AuthValidation::AgeInYears(D{1990, 7, 5}, D{1990, 7, 5}), 0);
}

// The three parts are optional texts, so that a row can tell a missing part from a blank one. Both
// lead to no date.
struct ToWireRow
{
    const char* Why;
    Text Day, Month, Year;
    Text Expected;
    friend void PrintTo(const ToWireRow& row, std::ostream* os) { *os << row.Why; }
};

class BirthdateToWire : public ::testing::TestWithParam<ToWireRow>
{
};

// The parts are checked only against fixed ranges: day 1 to 31, month 1 to 12, year 1 to 9999. So
// 31 February goes through as 2001-02-31, and the birthdate rule can then say that the date does
// not exist. Were it dropped here, that rule would receive no value and ask for a date of birth
// that the user has already typed.
TEST_P(BirthdateToWire, PadsThePartsAndLeavesTheDayOfTheMonthToTheRule)
{
    EXPECT_EQ(AuthValidation::BirthdateToWire(GetParam().Day, GetParam().Month, GetParam().Year),
              GetParam().Expected);
}

// Each part is trimmed, read as a number and padded again, so 001990 gives 1990 and a year of 5
// gives 0005. The length of a part does not matter, but its value does: forty nines fit no
// built-in integer, and the result must be no date, not a number that has wrapped round. A sign is
// refused even where the number would be in range, as with +5.
INSTANTIATE_TEST_SUITE_P(
    Rows, BirthdateToWire,
    ::testing::Values(
        ToWireRow{"padded parts", "5", "7", "1990", "1990-07-05"},
        ToWireRow{"31 February is left to the rule", "31", "2", "2001", "2001-02-31"},
        ToWireRow{"parts inside spaces", " 05 ", "\t07", "1990 ", "1990-07-05"},
        ToWireRow{"a short year is padded", "1", "1", "5", "0005-01-01"},
        ToWireRow{"leading zeros", "0001", "01", "001990", "1990-01-01"},
        ToWireRow{"a missing day", kNone, "7", "1990", kNone},
        ToWireRow{"a blank month", "5", "  ", "1990", kNone}, ToWireRow{"day 0", "0", "7", "1990", kNone},
        ToWireRow{"day 32", "32", "7", "1990", kNone}, ToWireRow{"month 13", "5", "13", "1990", kNone},
        ToWireRow{"year 0", "5", "7", "0", kNone}, ToWireRow{"year 10000", "5", "7", "10000", kNone},
        ToWireRow{"a sign", "+5", "7", "1990", kNone}, ToWireRow{"a minus", "5", "-7", "1990", kNone},
        ToWireRow{"a number too large for any integer", "5", "7", Repeat("9", 40), kNone},
        ToWireRow{"Arabic digits", "\xD9\xA5", "7", "1990", kNone}),
    TestNames::From(&ToWireRow::Why));

// The server's error with the given "issues" JSON text ("" for none).
Net::ApiException ValidationFailure(std::string_view issuesJson)
{
    // Empty text is not valid JSON, so it skips the parser and gives a default JsonValue. The text
    // null does go through the parser, which lets the tables test the two cases apart.
    const Net::JsonValue issues = issuesJson.empty() ? Net::JsonValue{} : Net::JsonValue::Parse(issuesJson);
    return Net::ApiException(Net::ApiErrorCode::ValidationError, "validation_error", "Invalid input.", 400,
                             "/auth/register", issues);
}

struct IssuesRow
{
    const char* Why;
    const char* IssuesJson;
    // Compared as a list, so a row pins the order of the fields as well as their messages. An
    // entry with no message is not the same as no entry.
    std::vector<AuthIssues::Entry> Expected;
    friend void PrintTo(const IssuesRow& row, std::ostream* os) { *os << row.Why; }
};

class ServerFieldIssues : public ::testing::TestWithParam<IssuesRow>
{
};

TEST_P(ServerFieldIssues, NamesTheFieldsWithTheSheetsOwnMessages)
{
    const Net::ApiException error = ValidationFailure(GetParam().IssuesJson);
    const AuthIssues issues = AuthValidation::FromServerIssues(&error);
    // The copy gives the comparison a plain vector on both sides; a missing, extra or misplaced
    // entry then fails the row.
    const std::vector<AuthIssues::Entry> read(issues.begin(), issues.end());
    EXPECT_EQ(read, GetParam().Expected);
}

// Issues of the wrong JSON kind give no entries and do not raise an error. Under fieldErrors only
// the names matter: phone with an empty list, username with a text and password with null each
// give an entry, and what the server wrote about email is replaced by the form's own message. A
// name the form does not know keeps its entry but has no message. Names match exactly, so Email
// with a capital, and email with a space after it, are unknown.
INSTANTIATE_TEST_SUITE_P(
    Rows, ServerFieldIssues,
    ::testing::Values(IssuesRow{"no issues", "", {}}, IssuesRow{"issues null", "null", {}},
                      IssuesRow{"issues a text", R"("email is wrong")", {}},
                      IssuesRow{"issues an array", R"([{"email":"bad"}])", {}},
                      IssuesRow{"no field errors", R"({"formErrors":["x"]})", {}},
                      IssuesRow{"field errors null", R"({"fieldErrors":null})", {}},
                      IssuesRow{"field errors an array", R"({"fieldErrors":["email"]})", {}},
                      IssuesRow{"field errors a number", R"({"fieldErrors":7})", {}},
                      IssuesRow{"the servers text is not shown",
                                R"({"fieldErrors":{"email":["<b>Bad</b> address"]}})",
                                {{"email", "That email address does not look right."}}},
                      IssuesRow{"in the servers order",
                                R"({"fieldErrors":{"phone":[],"username":"taken","password":null}})",
                                {{"phone", AuthValidation::RuleMessage("phone")},
                                 {"username", AuthValidation::RuleMessage("username")},
                                 {"password", AuthValidation::RuleMessage("password")}}},
                      IssuesRow{
                          "an unknown name has no message",
                          R"({"fieldErrors":{"countryCode":["blocked"],"nickname":["x"],"":["y"]}})",
                          {{"countryCode", std::nullopt}, {"nickname", std::nullopt}, {"", std::nullopt}}},
                      IssuesRow{"names are ordinal",
                                R"({"fieldErrors":{"Email":["x"],"email ":["x"]}})",
                                {{"Email", std::nullopt}, {"email ", std::nullopt}}}),
    TestNames::From(&IssuesRow::Why));

// A null pointer stands for no error. Both readers accept it and find nothing, so a caller need
// not check before asking.
TEST(ServerFieldIssues, NoErrorGivesNone)
{
    EXPECT_TRUE(AuthValidation::FromServerIssues(nullptr).Empty());
    EXPECT_EQ(AuthValidation::FormErrorFromServerIssues(nullptr), kNone);
}

struct FormErrorRow
{
    const char* Why;
    const char* IssuesJson;
    Text Expected;
    friend void PrintTo(const FormErrorRow& row, std::ostream* os) { *os << row.Why; }
};

class ServerFormError : public ::testing::TestWithParam<FormErrorRow>
{
};

// The entries are read in order and the first usable one is returned. A text is usable when it is
// not blank, and a number is turned into its text, so 42 wins over the text after it. Null,
// booleans, objects and arrays are passed over without ending the search.
TEST_P(ServerFormError, IsTheFirstTextThatSaysSomething)
{
    const Net::ApiException error = ValidationFailure(GetParam().IssuesJson);
    EXPECT_EQ(AuthValidation::FormErrorFromServerIssues(&error), GetParam().Expected);
}

// The value of formErrors must itself be an array; a bare text or an object gives no message even
// when it holds readable words. Unlike the field issues, the server's own words are returned here,
// with tags and entities neither removed nor decoded, so the code that shows them receives them as
// sent.
INSTANTIATE_TEST_SUITE_P(
    Rows, ServerFormError,
    ::testing::Values(FormErrorRow{"no issues", "", kNone}, FormErrorRow{"issues null", "null", kNone},
                      FormErrorRow{"issues a number", "12", kNone},
                      FormErrorRow{"no form errors", R"({"fieldErrors":{}})", kNone},
                      FormErrorRow{"form errors a text", R"({"formErrors":"Try later"})", kNone},
                      FormErrorRow{"form errors an object", R"({"formErrors":{"0":"Try later"}})", kNone},
                      FormErrorRow{"form errors empty", R"({"formErrors":[]})", kNone},
                      FormErrorRow{"the first text", R"({"formErrors":["Try later","Other"]})", "Try later"},
                      FormErrorRow{"empty and blank texts are passed over",
                                   R"({"formErrors":[""," ","Try later"]})", "Try later"},
                      FormErrorRow{"a number as its text", R"({"formErrors":[42,"Try later"]})", "42"},
                      FormErrorRow{"other kinds are passed over",
                                   R"({"formErrors":[null,true,{"m":"x"},["y"],"Try later"]})", "Try later"},
                      FormErrorRow{"only unusable entries", R"({"formErrors":[null,false,""]})", kNone},
                      FormErrorRow{"markup stays as sent", R"({"formErrors":["<i>Closed</i> &amp; gone"]})",
                                   "<i>Closed</i> &amp; gone"}),
    TestNames::From(&FormErrorRow::Why));

// No limit is applied to the text, so any shortening for display is left to the caller.
TEST(ServerFormError, ALongTextComesBackWhole)
{
    // The text is made of the letter a alone, so it can be joined into the JSON without escaping.
    const std::string json = R"({"formErrors":[")" + kTenThousand + R"("]})";
    const Net::ApiException error = ValidationFailure(json);
    EXPECT_EQ(AuthValidation::FormErrorFromServerIssues(&error), Text(kTenThousand));
}

// The two functions are checked together so that they cannot drift apart: a known name must have a
// message of its own, and an unknown one must get the general text. A field made known without a
// message would fail the first loop.
TEST(KnownFields, AreExactlyTheEightFieldsOfTheForm)
{
    for (const std::string_view name :
         {"username", "password", "email", "phone", "identifier", "token", "birthdate", "country"}) {
        EXPECT_TRUE(AuthValidation::IsKnownField(name)) << name;
        EXPECT_NE(AuthValidation::RuleMessage(name), "That is not valid.") << name;
    }
    // Matching is exact, so Username with a capital is unknown, and so is countryCode although
    // country is known.
    for (const std::string_view name : {"countryCode", "Username", "", "user name", "dob"}) {
        EXPECT_FALSE(AuthValidation::IsKnownField(name)) << name;
        EXPECT_EQ(AuthValidation::RuleMessage(name), "That is not valid.") << name;
    }
}

// The numbers in these texts repeat the bounds that the tables test by behaviour, such as 8 and
// 128 for the password and 3 and 32 for the username. A change to a bound therefore has to be made
// in both places.
TEST(RuleMessages, FillTheirBoundsWithAnEnDash)
{
    EXPECT_EQ(AuthValidation::RuleMessage("password"), "Passwords are 8\u2013128 characters.");
    EXPECT_EQ(AuthValidation::RuleMessage("username"),
              "Usernames are 3\u201332 characters, using letters, numbers or underscores.");
    EXPECT_EQ(AuthValidation::RuleMessage("phone"), "Enter at least 6 digits, including the country code.");
    EXPECT_EQ(AuthValidation::RuleMessage("identifier"),
              "Enter the username or email address on the account.");
    EXPECT_EQ(AuthValidation::RuleMessage("token"), "Paste the whole reset code you were given.");
    EXPECT_EQ(AuthValidation::RuleMessage("country"), "Use the two-letter country code, like IN.");
    EXPECT_EQ(AuthValidation::RuleMessage("birthdate"), "Enter your date of birth as day, month and year.");
}

// Copies the issues in their own order into a vector, so that one comparison checks fields,
// messages and order together.
std::vector<AuthIssues::Entry> Entries(const AuthIssues& issues)
{
    return {issues.begin(), issues.end()};
}

// A name of two spaces counts as blank and is the one issue reported. The password of one letter
// passes because signing in sets no length bounds.
TEST(Validate, SignInNeedsANameAndAnyPassword)
{
    AuthValues values;
    values.Username = "  ";
    values.Password = "x";
    values.Email = "not an address"; // not a field of this mode
    EXPECT_EQ(Entries(AuthValidation::Validate(AuthMode::Login, values, kToday)),
              (std::vector<AuthIssues::Entry>{{"username", "Choose a username."}}));
    // The malformed email is still in place, so passing now shows that this mode does not look at
    // it.
    values.Username = "ana";
    EXPECT_TRUE(AuthValidation::Validate(AuthMode::Login, values, kToday).Empty());
}

// The first call leaves email, phone and country unset, and all three pass because they are
// optional.
TEST(Validate, RegisteringNeedsOnlyNamePasswordAndBirthdate)
{
    AuthValues values;
    values.Username = "ana_1";
    values.Password = "correct horse";
    values.Birthdate = "1990-07-05";
    EXPECT_TRUE(AuthValidation::Validate(AuthMode::Register, values, kToday).Empty());

    // Now each field except the username is wrong. An optional field is checked as soon as it
    // holds text: 12 has too few digits and IND has too many letters. The issues come back in a
    // fixed order of password, email, phone, birthdate and country, not in the order of the
    // assignments here.
    values.Birthdate.reset();
    values.Email = "ana@";
    values.Phone = "12";
    values.Country = "IND";
    values.Password = "short";
    EXPECT_EQ(Entries(AuthValidation::Validate(AuthMode::Register, values, kToday)),
              (std::vector<AuthIssues::Entry>{{"password", AuthValidation::RuleMessage("password")},
                                              {"email", AuthValidation::RuleMessage("email")},
                                              {"phone", AuthValidation::RuleMessage("phone")},
                                              {"birthdate", "Enter your date of birth."},
                                              {"country", AuthValidation::RuleMessage("country")}}));
}

// The same values go through both modes. Forgot reports the identifier alone, although the token
// and the password are missing too. Reset reports neither the identifier nor the birthdate, which
// stay unset to the end.
TEST(Validate, TheRecoveryFormsCheckOnlyTheirOwnFields)
{
    AuthValues values; // nothing typed anywhere
    EXPECT_EQ(Entries(AuthValidation::Validate(AuthMode::Forgot, values, kToday)),
              (std::vector<AuthIssues::Entry>{{"identifier", "Enter your username or email address."}}));
    // Sixteen letters just reach the token's lower bound, and seven characters are one short of
    // the password's, so the password is the one issue; with an eighth character the form passes.
    values.Token = Repeat("k", 16);
    values.Password = "1234567"; // the registration bounds apply to a new password
    EXPECT_EQ(Entries(AuthValidation::Validate(AuthMode::Reset, values, kToday)),
              (std::vector<AuthIssues::Entry>{{"password", AuthValidation::RuleMessage("password")}}));
    values.Password = "12345678";
    EXPECT_TRUE(AuthValidation::Validate(AuthMode::Reset, values, kToday).Empty());
}

} // namespace
} // namespace Casino::App
