/*
 * Checks the sheet's form values on the device and words the server's field rejections with the
 * same rule messages. The mode picks the rules, and each failing field adds one message, so an
 * empty result means that no rule failed. The single-field checks return none for acceptable input
 * and can also be called alone. Birthdates travel as ten-character text: one function builds it
 * from the three typed parts, another parses it strictly. No state is kept between calls, and
 * today's date comes from the clock unless the caller passes it.
 */
#include "App/Auth/AuthValidation.h"

#include "Net/ApiException.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Text.h"
#include "Platform/Core/Utf16.h"

#include <algorithm>
#include <tuple>

namespace Casino::App {

namespace {

using Platform::Text;
using Platform::Utf16;

constexpr std::string_view kEnDash = "\u2013";
constexpr std::string_view kNotValid = "That is not valid.";
// The wire date is laid out as YYYY-MM-DD: hyphens at indexes 4 and 7 put the year at 0, the month
// at 5 and the day at 8.
constexpr std::size_t kWireDateLength = 10;
constexpr std::size_t kWireFirstHyphen = 4;
constexpr std::size_t kWireSecondHyphen = 7;
constexpr int32_t kMaxYear = 9999;
constexpr int32_t kMonthsPerYear = 12;
// A coarse limit for assembling a date; the real length of the month is checked when the wire text
// is parsed.
constexpr int32_t kMaxDayOfMonth = 31;

bool IsBlank(const std::optional<std::string>& text)
{
    return Text::IsNullOrWhiteSpace(text);
}

// The view points into the caller's string, so that string must outlive it; absent text gives an
// empty view.
std::string_view Trimmed(const std::optional<std::string>& text)
{
    return text ? Text::Trim(*text) : std::string_view{};
}

// Both bounds are inclusive and count UTF-16 units, not bytes: an emoji outside the basic plane
// takes four UTF-8 bytes but counts as two.
bool LengthWithin(std::string_view text, int32_t min, int32_t max)
{
    const std::size_t length = Utf16::Length(text);
    return length >= static_cast<std::size_t>(min) && length <= static_cast<std::size_t>(max);
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A C0 or C1 control character, DEL, or white space: nothing an address may hold.
bool HoldsSpaceOrControl(std::string_view text)
{
    // The scan goes by decoded code points because the C1 range overlaps UTF-8 continuation bytes:
    // U+00C0 is stored as C3 80, and a bytewise test would take its second byte for a control
    // character.
    for (std::size_t at = 0; at < text.size();) {
        const Utf16::Sequence sequence = Utf16::DecodeAt(text, at);
        // A sequence of length zero would never advance the index, so the loop ends there.
        if (sequence.ByteLength == 0) break;
        const char32_t c = sequence.CodePoint;
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || Text::IsWhiteSpace(c)) return true;
        at += sequence.ByteLength;
    }
    return false;
}

// Plain unsigned digits (no sign, no spaces) read as a number; none when empty, not digits or
// larger than the largest 32-bit integer.
std::optional<int32_t> ParseDigits(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (!IsAsciiDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after every digit keeps the 64-bit value far from overflow however long the text
        // is; "2147483648" is refused at its last digit.
        if (value > INT32_MAX) return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::string Padded(int32_t value, std::size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Tuples compare year first, then month, then day, which is calendar order.
auto Ordered(AuthValidation::WireDate date)
{
    return std::make_tuple(date.Year, date.Month, date.Day);
}

// Drops the time of day, so birthdates are compared with whole days; with the clock's UtcNow that
// is the UTC day, not the device's local one.
AuthValidation::WireDate DayOf(Platform::DateTime instant)
{
    return {instant.Year(), instant.Month(), instant.Day()};
}

void AddIf(AuthIssues& issues, std::string_view field, std::optional<std::string> message)
{
    if (message) issues.Set(field, std::move(message));
}

} // namespace

AuthIssues AuthValidation::Validate(AuthMode mode, const AuthValues& values)
{
    return Validate(mode, values, Platform::Clock::Current().UtcNow());
}

AuthIssues AuthValidation::Validate(AuthMode mode, const AuthValues& values, Platform::DateTime today)
{
    AuthIssues issues;
    switch (mode) {
    case AuthMode::Reset:
        AddIf(issues, TokenField, ValidateToken(values.Token));
        // A new password obeys the registration bounds.
        AddIf(issues, PasswordField, ValidatePassword(AuthMode::Register, values.Password));
        break;
    case AuthMode::Forgot:
        AddIf(issues, IdentifierField, ValidateIdentifier(values.Identifier));
        break;
    case AuthMode::Login:
    case AuthMode::Register:
        AddIf(issues, UsernameField, ValidateUsername(mode, values.Username));
        AddIf(issues, PasswordField, ValidatePassword(mode, values.Password));
        if (mode == AuthMode::Register) {
            AddIf(issues, EmailField, ValidateEmail(values.Email));
            AddIf(issues, PhoneField, ValidatePhone(values.Phone));
            AddIf(issues, BirthdateField, ValidateBirthdate(values.Birthdate, today));
            AddIf(issues, CountryField, ValidateCountry(values.Country));
        }
        break;
    }
    return issues;
}

// Blank input gets its own message, while a wrong length gets the general rule. The length is
// measured on the trimmed text, so spaces around a pasted value do not count.
std::optional<std::string> AuthValidation::ValidateIdentifier(const std::optional<std::string>& text)
{
    if (IsBlank(text)) return std::string(IdentifierMissing);
    if (!LengthWithin(Trimmed(text), IdentifierMinLength, IdentifierMaxLength))
        return RuleMessage(IdentifierField);
    return std::nullopt;
}

std::optional<std::string> AuthValidation::ValidateToken(const std::optional<std::string>& text)
{
    if (IsBlank(text)) return std::string(TokenMissing);
    if (!LengthWithin(Trimmed(text), TokenMinLength, TokenMaxLength)) return RuleMessage(TokenField);
    return std::nullopt;
}

std::optional<std::string> AuthValidation::ValidatePassword(AuthMode mode,
                                                            const std::optional<std::string>& text)
{
    // White space is a value here: a password is taken as typed.
    if (!text || text->empty()) return std::string(PasswordMissing);
    // Signing in only needs some password, so one outside the registration bounds can still be
    // sent.
    if (mode == AuthMode::Login) return std::nullopt;
    if (!LengthWithin(*text, PasswordMinLength, PasswordMaxLength)) return RuleMessage(PasswordField);
    return std::nullopt;
}

std::optional<std::string> AuthValidation::ValidateUsername(AuthMode mode,
                                                            const std::optional<std::string>& text)
{
    if (IsBlank(text)) return std::string(UsernameMissing);
    if (mode == AuthMode::Login) return std::nullopt;
    // The text is tested untrimmed, so a space before or after the name fails registration. Bytes
    // of non-ASCII characters fail too.
    const bool allowed = std::all_of(text->begin(), text->end(),
                                     [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
    // Every character is ASCII once allowed, so the byte count is the length.
    if (!allowed || !LengthWithin(*text, UsernameMinLength, UsernameMaxLength))
        return RuleMessage(UsernameField);
    return std::nullopt;
}

std::optional<std::string> AuthValidation::ValidateEmail(const std::optional<std::string>& text)
{
    if (IsBlank(text)) return std::nullopt;
    const std::string_view email = Trimmed(text);
    const std::size_t at = email.find('@');
    const bool oneAt = at != std::string_view::npos && email.find('@', at + 1) == std::string_view::npos;
    if (!oneAt || at == 0) return RuleMessage(EmailField);
    const std::string_view domain = email.substr(at + 1);
    const std::size_t dot = domain.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == domain.size()) return RuleMessage(EmailField);
    if (HoldsSpaceOrControl(email)) return RuleMessage(EmailField);
    return std::nullopt;
}

std::optional<std::string> AuthValidation::ValidatePhone(const std::optional<std::string>& text)
{
    if (IsBlank(text)) return std::nullopt;
    const std::string_view phone = Trimmed(text);
    if (!LengthWithin(phone, PhoneMinLength, PhoneMaxLength)) return RuleMessage(PhoneField);
    // Digits are counted apart from the length, since punctuation adds to the length alone: "(12)
    // 34-5" is nine characters but five digits. A plus is accepted only as the first character
    // after trimming.
    int32_t digits = 0;
    for (std::size_t i = 0; i < phone.size(); ++i) {
        const char c = phone[i];
        if (IsAsciiDigit(c)) {
            ++digits;
            continue;
        }
        const bool punctuation = c == ' ' || c == '(' || c == ')' || c == '-';
        const bool leadingPlus = c == '+' && i == 0;
        if (!punctuation && !leadingPlus) return RuleMessage(PhoneField);
    }
    if (digits < PhoneMinDigits) return RuleMessage(PhoneField);
    return std::nullopt;
}

std::optional<std::string> AuthValidation::ValidateBirthdate(const std::optional<std::string>& wire)
{
    return ValidateBirthdate(wire, Platform::Clock::Current().UtcNow());
}

std::optional<std::string> AuthValidation::ValidateBirthdate(const std::optional<std::string>& wire,
                                                             Platform::DateTime today)
{
    if (IsBlank(wire)) return std::string(BirthdateMissing);
    const std::optional<WireDate> born = TryParseWireDate(Trimmed(wire));
    if (!born) return std::string(BirthdateNotADate);
    if (born->Year < EarliestBirthYear) return std::string(BirthdateYearTooEarly);
    const WireDate now = DayOf(today);
    // This test comes before the age test because a future date has an age of zero or below and
    // would otherwise be reported as underage. A birthdate equal to today is not in the future and
    // goes on to the age test.
    if (Ordered(*born) > Ordered(now)) return std::string(BirthdateInFuture);
    if (AgeInYears(*born, now) < MinimumAge) return UnderageMessage();
    return std::nullopt;
}

std::optional<std::string> AuthValidation::ValidateCountry(const std::optional<std::string>& text)
{
    if (IsBlank(text)) return std::nullopt;
    const std::string_view code = Trimmed(text);
    // Only the shape is checked, in either case, so any two ASCII letters pass. A single two-byte
    // character has the right size but fails the letter test.
    if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1]))
        return RuleMessage(CountryField);
    return std::nullopt;
}

// The numbers in the texts come from the same constants the checks use, so changing a bound
// changes its message too. An unlisted field name gets the generic text.
std::string AuthValidation::RuleMessage(std::string_view field)
{
    if (field == IdentifierField) return "Enter the username or email address on the account.";
    if (field == PasswordField)
        return "Passwords are " + std::to_string(PasswordMinLength) + std::string(kEnDash) +
               std::to_string(PasswordMaxLength) + " characters.";
    if (field == UsernameField)
        return "Usernames are " + std::to_string(UsernameMinLength) + std::string(kEnDash) +
               std::to_string(UsernameMaxLength) + " characters, using letters, numbers or underscores.";
    if (field == PhoneField)
        return "Enter at least " + std::to_string(PhoneMinDigits) + " digits, including the country code.";
    if (field == EmailField) return "That email address does not look right.";
    if (field == TokenField) return "Paste the whole reset code you were given.";
    if (field == CountryField) return "Use the two-letter country code, like IN.";
    if (field == BirthdateField) return "Enter your date of birth as day, month and year.";
    return std::string(kNotValid);
}

std::string AuthValidation::UnderageMessage()
{
    return "You must be " + std::to_string(MinimumAge) + " or over to open an account.";
}

std::optional<AuthValidation::WireDate> AuthValidation::TryParseWireDate(std::string_view text)
{
    if (text.size() != kWireDateLength || text[kWireFirstHyphen] != '-' || text[kWireSecondHyphen] != '-')
        return std::nullopt;
    const std::optional<int32_t> year = ParseDigits(text.substr(0, kWireFirstHyphen));
    const std::optional<int32_t> month = ParseDigits(text.substr(kWireFirstHyphen + 1, 2));
    const std::optional<int32_t> day = ParseDigits(text.substr(kWireSecondHyphen + 1, 2));
    if (!year || !month || !day) return std::nullopt;
    // The year and month are bounded first, so the month length is looked up only for a real
    // month. "2001-02-29" passes this line and fails the next test, as that February has 28 days.
    if (*year < 1 || *year > kMaxYear || *month < 1 || *month > kMonthsPerYear || *day < 1)
        return std::nullopt;
    if (*day > Platform::DateTime::DaysInMonth(*year, *month)) return std::nullopt;
    return WireDate{*year, *month, *day};
}

int32_t AuthValidation::AgeInYears(WireDate born, WireDate at)
{
    int32_t age = at.Year - born.Year;
    // The year difference counts one too many until the birthday is reached: born 2000-06-15, the
    // age on 2018-06-14 is 18 - 1 = 17, and 18 the day after. Someone born on 29 February turns a
    // year older on 1 March in a common year.
    if (at.Month < born.Month || (at.Month == born.Month && at.Day < born.Day)) --age;
    return age;
}

// Builds the wire text from the typed parts: "5", "3", "1999" become "1999-03-05". None means a
// part is missing, not numeric or out of range. The day is not matched to the month, so 31
// February yields "2001-02-31", which the birthdate check then reports as not a date.
std::optional<std::string> AuthValidation::BirthdateToWire(const std::optional<std::string>& day,
                                                           const std::optional<std::string>& month,
                                                           const std::optional<std::string>& year)
{
    const std::optional<int32_t> d = ParseDigits(Trimmed(day));
    const std::optional<int32_t> m = ParseDigits(Trimmed(month));
    const std::optional<int32_t> y = ParseDigits(Trimmed(year));
    if (!d || !m || !y) return std::nullopt;
    if (*y < 1 || *y > kMaxYear || *m < 1 || *m > kMonthsPerYear || *d < 1 || *d > kMaxDayOfMonth)
        return std::nullopt;
    return Padded(*y, 4) + "-" + Padded(*m, 2) + "-" + Padded(*d, 2);
}

// Trims and capitalises, so " in " becomes "IN", and blank becomes none. The two-letter shape is
// not tested here; that is the country check's part.
std::optional<std::string> AuthValidation::CountryToWire(const std::optional<std::string>& text)
{
    if (IsBlank(text)) return std::nullopt;
    return Text::ToUpperInvariant(Trimmed(text));
}

AuthIssues AuthValidation::FromServerIssues(const Net::ApiException* error)
{
    AuthIssues issues;
    if (error == nullptr) return issues;
    const Net::JsonValue fieldErrors = error->Issues()["fieldErrors"];
    if (!fieldErrors.IsObject()) return issues;
    for (const auto& member : fieldErrors.GetMembers()) {
        const bool known = IsKnownField(member.Key);
        // The server's own wording is not used: a known field gets the device's rule message. An
        // unknown one is kept without a message, so the result is not empty and the caller can
        // still tell that something was refused.
        issues.Set(member.Key, known ? std::optional<std::string>(RuleMessage(member.Key)) : std::nullopt);
    }
    return issues;
}

// Returns the first entry of the server's form-level list that is a string or number and not
// blank, untrimmed. None covers a null error, a value that is not an array and a list without
// usable text.
std::optional<std::string> AuthValidation::FormErrorFromServerIssues(const Net::ApiException* error)
{
    if (error == nullptr) return std::nullopt;
    const Net::JsonValue formErrors = error->Issues()["formErrors"];
    if (!formErrors.IsArray()) return std::nullopt;
    for (const Net::JsonValue& item : formErrors) {
        if (!item.IsString() && !item.IsNumber()) continue;
        std::optional<std::string> text = item.AsString();
        // A text of only white space would show an empty banner.
        if (!Text::IsNullOrWhiteSpace(text)) return text;
    }
    return std::nullopt;
}

// The match is exact, including case, so a differently cased server name counts as unknown.
bool AuthValidation::IsKnownField(std::string_view name)
{
    return std::find(KnownFields.begin(), KnownFields.end(), name) != KnownFields.end();
}

} // namespace Casino::App
