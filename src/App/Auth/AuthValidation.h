#pragma once

#include "App/Auth/AuthIssues.h"
#include "App/Auth/AuthMode.h"
#include "Platform/Core/DateTime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {
class ApiException;
}

namespace Casino::App {

// What the sign-in sheet read from its form, ready to check: the birthdate and country already
// in their wire forms (BirthdateToWire, CountryToWire). None stands for an empty input.
struct AuthValues
{
    std::optional<std::string> Username;
    std::optional<std::string> Password;
    std::optional<std::string> Email;
    std::optional<std::string> Phone;
    std::optional<std::string> Birthdate;
    std::optional<std::string> Country;
    std::optional<std::string> Identifier;
    std::optional<std::string> Token;
};

// Every rule of the sign-in sheet: the device-side checks before a request, the message of each
// broken rule, the birthdate and country wire forms, and the reading of the field and form
// errors a server's validation failure carries. English, fixed texts. Stateless; any thread.
// Lengths count UTF-16 units, as the server counts them.
class AuthValidation
{
public:
    AuthValidation() = delete;

    // The known fields (ordinal names).
    static constexpr std::string_view UsernameField = "username";
    static constexpr std::string_view PasswordField = "password";
    static constexpr std::string_view EmailField = "email";
    static constexpr std::string_view PhoneField = "phone";
    static constexpr std::string_view IdentifierField = "identifier";
    static constexpr std::string_view TokenField = "token";
    static constexpr std::string_view BirthdateField = "birthdate";
    static constexpr std::string_view CountryField = "country";
    static constexpr std::array<std::string_view, 8> KnownFields{UsernameField,  PasswordField,   EmailField,
                                                                 PhoneField,     IdentifierField, TokenField,
                                                                 BirthdateField, CountryField};

    static constexpr int32_t IdentifierMinLength = 3;
    static constexpr int32_t IdentifierMaxLength = 190;
    static constexpr int32_t TokenMinLength = 16;
    static constexpr int32_t TokenMaxLength = 200;
    static constexpr int32_t PasswordMinLength = 8;
    static constexpr int32_t PasswordMaxLength = 128;
    static constexpr int32_t UsernameMinLength = 3;
    static constexpr int32_t UsernameMaxLength = 32;
    static constexpr int32_t PhoneMinLength = 6;
    static constexpr int32_t PhoneMaxLength = 20;
    static constexpr int32_t PhoneMinDigits = 6;
    static constexpr int32_t MinimumAge = 18;
    static constexpr int32_t EarliestBirthYear = 1900;

    // Messages for a missing value.
    static constexpr std::string_view IdentifierMissing = "Enter your username or email address.";
    static constexpr std::string_view TokenMissing = "Paste the reset code you were given.";
    static constexpr std::string_view PasswordMissing = "Enter your password.";
    static constexpr std::string_view UsernameMissing = "Choose a username.";
    static constexpr std::string_view BirthdateMissing = "Enter your date of birth.";
    // Messages of the birthdate rule past its format.
    static constexpr std::string_view BirthdateNotADate =
        "That date does not exist. Check the day, month and year.";
    static constexpr std::string_view BirthdateYearTooEarly = "Check the year.";
    static constexpr std::string_view BirthdateInFuture = "That date is in the future.";

    // Only the fields of the mode are checked; every broken rule adds its message under the
    // field's name. Today's date is read from the current clock in UTC.
    [[nodiscard]] static AuthIssues Validate(AuthMode mode, const AuthValues& values);
    [[nodiscard]] static AuthIssues Validate(AuthMode mode, const AuthValues& values,
                                             Platform::DateTime today);

    [[nodiscard]] static std::optional<std::string>
    ValidateIdentifier(const std::optional<std::string>& text);
    [[nodiscard]] static std::optional<std::string> ValidateToken(const std::optional<std::string>& text);
    [[nodiscard]] static std::optional<std::string> ValidatePassword(AuthMode mode,
                                                                     const std::optional<std::string>& text);
    [[nodiscard]] static std::optional<std::string> ValidateUsername(AuthMode mode,
                                                                     const std::optional<std::string>& text);
    [[nodiscard]] static std::optional<std::string> ValidateEmail(const std::optional<std::string>& text);
    [[nodiscard]] static std::optional<std::string> ValidatePhone(const std::optional<std::string>& text);
    // Against today's date in UTC from the current clock, or the given day.
    [[nodiscard]] static std::optional<std::string> ValidateBirthdate(const std::optional<std::string>& wire);
    [[nodiscard]] static std::optional<std::string> ValidateBirthdate(const std::optional<std::string>& wire,
                                                                      Platform::DateTime today);
    [[nodiscard]] static std::optional<std::string> ValidateCountry(const std::optional<std::string>& text);

    // The message of a field's rule; "That is not valid." for a name it does not know.
    [[nodiscard]] static std::string RuleMessage(std::string_view field);
    // "You must be 18 or over to open an account."
    [[nodiscard]] static std::string UnderageMessage();

    struct WireDate
    {
        int32_t Year = 0;
        int32_t Month = 0;
        int32_t Day = 0;
    };
    // yyyy-MM-dd of a real Gregorian date in years 1..9999; none otherwise.
    [[nodiscard]] static std::optional<WireDate> TryParseWireDate(std::string_view text);
    // Whole years from born to at; one born on 29 February comes of age on 1 March of a common year.
    [[nodiscard]] static int32_t AgeInYears(WireDate born, WireDate at);
    // The three parts in wire form, or none when a part is empty, not plain digits or out of
    // range (day 1..31: whether the day exists in its month is left to the birthdate rule).
    [[nodiscard]] static std::optional<std::string> BirthdateToWire(const std::optional<std::string>& day,
                                                                    const std::optional<std::string>& month,
                                                                    const std::optional<std::string>& year);
    // None when blank, else the trimmed text in upper case.
    [[nodiscard]] static std::optional<std::string> CountryToWire(const std::optional<std::string>& text);

    // The fields a server's validation failure names under "issues.fieldErrors", in order, each
    // with the sheet's own rule message (never the server's text), or with no message when the
    // name is not a known field. Empty without an error or usable issues.
    [[nodiscard]] static AuthIssues FromServerIssues(const Net::ApiException* error);
    // The first non-empty text (a string, or a number as its text) of "issues.formErrors".
    [[nodiscard]] static std::optional<std::string> FormErrorFromServerIssues(const Net::ApiException* error);

    [[nodiscard]] static bool IsKnownField(std::string_view name);
};

} // namespace Casino::App
