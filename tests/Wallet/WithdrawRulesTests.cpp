// The withdraw form's rules without a screen: the rails each currency pays out on, the quick
// shares of a balance, and every destination check at the edges of its pattern, with what is
// sent once a form passes.
#include "Wallet/WithdrawRules.h"

#include "Json/JsonValue.h"

#include "../TestNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Casino::Wallet {
namespace {

using Models::DestinationKind;

struct RailsRow
{
    const char* Why;
    const char* Currency; // nullptr: none
    std::vector<DestinationKind> Rails;
};

class WithdrawRailsTest : public ::testing::TestWithParam<RailsRow>
{
};

TEST_P(WithdrawRailsTest, EachCurrencyOffersItsRailsInChipOrder)
{
    const auto& row = GetParam();
    const std::optional<std::string_view> currency =
        row.Currency != nullptr ? std::optional<std::string_view>(row.Currency) : std::nullopt;
    EXPECT_EQ(WithdrawRules::RailsFor(currency), row.Rails);
}

using enum DestinationKind;
const std::vector<DestinationKind> kAllRails = {Upi, Bank, Sepa, Ach, Pix, Interac, Swift, Crypto};

INSTANTIATE_TEST_SUITE_P(Currencies, WithdrawRailsTest,
                         ::testing::Values(RailsRow{"rupees", "INR", {Upi, Bank, Crypto}},
                                           RailsRow{"euros", "EUR", {Sepa, Swift, Crypto}},
                                           RailsRow{"dollars", "USD", {Ach, Interac, Swift, Crypto}},
                                           RailsRow{"reais", "BRL", {Pix, Crypto}},
                                           RailsRow{"tether", "USDT", {Interac, Swift, Crypto}},
                                           RailsRow{"pounds_are_not_listed", "GBP", kAllRails},
                                           RailsRow{"codes_match_by_case", "inr", kAllRails},
                                           RailsRow{"none_yet", nullptr, kAllRails}),
                         TestNames::From(&RailsRow::Why));

TEST(WithdrawQuickAmounts, AreSharesOfTheBalanceRoundedToTheWire)
{
    const auto amount = [](const char* balance, std::size_t index) {
        return WithdrawRules::QuickAmount(Models::Money::Parse(balance), index).ToWire();
    };
    EXPECT_EQ(amount("10", 0), "2.5000");
    EXPECT_EQ(amount("10", 1), "5.0000");
    EXPECT_EQ(amount("10", 2), "10.0000");
    // A quarter of 0.0001 rounds to nothing; the panel then shows no chip for it.
    EXPECT_EQ(amount("0.0001", 0), "0.0000");
    EXPECT_EQ(amount("0.0001", 1), "0.0000");
    // Half of 0.0003 is 0.00015: to even, down.
    EXPECT_EQ(amount("0.0003", 1), "0.0002");
    EXPECT_EQ(amount("0.0001", 2), "0.0001");
}

// One form as typed (already trimmed, as the fields give it) and what checking it gives.
struct FormRow
{
    const char* Why;
    DestinationKind Kind;
    std::map<std::string, std::string> Values;
    // Empty: the form passes and Sent is the destination's JSON.
    const char* FailedField;
    const char* Message;
    std::string Sent;
};

class WithdrawFormTest : public ::testing::TestWithParam<FormRow>
{
};

TEST_P(WithdrawFormTest, TheFirstFailingFieldSaysWhyOrTheCleanedDestinationIsBuilt)
{
    const auto& row = GetParam();
    const auto outcome = WithdrawRules::BuildDestination(
        row.Kind,
        [&](std::string_view name) {
            const auto found = row.Values.find(std::string(name));
            return found != row.Values.end() ? found->second : std::string();
        },
        1, 2);
    EXPECT_EQ(outcome.FailedField, row.FailedField);
    EXPECT_EQ(outcome.Message, row.Message);
    if (std::string_view(row.FailedField).empty()) {
        ASSERT_NE(outcome.Destination, nullptr);
        EXPECT_EQ(outcome.Destination->ToJson().ToJson(), row.Sent);
    } else {
        EXPECT_EQ(outcome.Destination, nullptr);
        for (const std::string_view passed : outcome.Passed)
            EXPECT_NE(passed, row.FailedField);
    }
}

constexpr const char* kVpa = "Enter a UPI ID like name@bank.";
constexpr const char* kInAccount = "Account numbers are 6 to 24 digits.";
constexpr const char* kIfsc = "An IFSC is 11 characters, like ABCD0123456.";
constexpr const char* kIban = "An IBAN starts with a country code, like DE89 3704\u2026";
constexpr const char* kBic = "A BIC is 8 or 11 characters, like DEUTDEFF.";
constexpr const char* kRouting = "A routing number is exactly 9 digits.";
constexpr const char* kUsAccount = "Account numbers are 4 to 17 digits.";
constexpr const char* kPix = "Enter the PIX key exactly as your bank shows it.";
constexpr const char* kInterac = "Enter the e-mail your Interac transfers go to.";
constexpr const char* kSwiftAccount = "Your IBAN, or the account number your bank uses.";
constexpr const char* kCountry = "The 2-letter country code of your bank, like DE or AE.";
constexpr const char* kNetwork = "Name the network, for example TRC20.";
constexpr const char* kAddress = "That does not look like a wallet address.";
constexpr const char* kHolder = "Enter the name on the account.";

const std::string k64(64, 'a');

INSTANTIATE_TEST_SUITE_P(
    Upi, WithdrawFormTest,
    ::testing::Values(FormRow{"upi_sent_in_the_case_typed",
                              Upi,
                              {{"vpa", "Ravi.K-9_x@OkAxis"}},
                              "",
                              "",
                              R"({"kind":"upi","vpa":"Ravi.K-9_x@OkAxis"})"},
                      FormRow{"upi_with_a_name",
                              Upi,
                              {{"vpa", "ra@ok"}, {"vpaname", "Ravi"}},
                              "",
                              "",
                              R"({"kind":"upi","vpa":"ra@ok","name":"Ravi"})"},
                      FormRow{"upi_one_character_before_the_at", Upi, {{"vpa", "r@okaxis"}}, "vpa", kVpa, ""},
                      FormRow{"upi_sixty_four_before_the_at",
                              Upi,
                              {{"vpa", k64 + "@ok"}},
                              "",
                              "",
                              R"({"kind":"upi","vpa":")" + k64 + R"(@ok"})"},
                      FormRow{"upi_sixty_five_before_the_at", Upi, {{"vpa", k64 + "a@ok"}}, "vpa", kVpa, ""},
                      FormRow{"upi_a_digit_after_the_at", Upi, {{"vpa", "ravi@ok1"}}, "vpa", kVpa, ""},
                      FormRow{"upi_one_letter_after_the_at", Upi, {{"vpa", "ravi@o"}}, "vpa", kVpa, ""},
                      FormRow{"upi_thirty_three_letters_after_the_at",
                              Upi,
                              {{"vpa", "ravi@" + std::string(33, 'b')}},
                              "vpa",
                              kVpa,
                              ""},
                      FormRow{"upi_a_blank_inside", Upi, {{"vpa", "ra vi@okaxis"}}, "vpa", kVpa, ""},
                      FormRow{"upi_empty", Upi, {}, "vpa", kVpa, ""}),
    TestNames::From(&FormRow::Why));

INSTANTIATE_TEST_SUITE_P(
    Bank, WithdrawFormTest,
    ::testing::Values(
        FormRow{"bank_ifsc_upper_cased_before_the_check",
                Bank,
                {{"account", "123456"}, {"ifsc", "hdfc0a12345"}, {"holder", "Ravi Kumar"}},
                "",
                "",
                R"({"kind":"bank","accountNumber":"123456","ifsc":"HDFC0A12345","name":"Ravi Kumar"})"},
        FormRow{"bank_five_digits", Bank, {{"account", "12345"}}, "account", kInAccount, ""},
        FormRow{
            "bank_twenty_five_digits", Bank, {{"account", std::string(25, '1')}}, "account", kInAccount, ""},
        FormRow{"bank_twenty_four_digits_then_ifsc",
                Bank,
                {{"account", std::string(24, '1')}, {"ifsc", "HDFC1234567"}},
                "ifsc",
                kIfsc,
                ""},
        FormRow{"bank_ifsc_of_ten", Bank, {{"account", "123456"}, {"ifsc", "HDFC012345"}}, "ifsc", kIfsc, ""},
        FormRow{"bank_holder_last",
                Bank,
                {{"account", "123456"}, {"ifsc", "HDFC0123456"}},
                "holder",
                kHolder,
                ""}),
    TestNames::From(&FormRow::Why));

INSTANTIATE_TEST_SUITE_P(
    Sepa, WithdrawFormTest,
    ::testing::Values(
        FormRow{"sepa_iban_cleaned_of_case_spaces_and_hyphens",
                Sepa,
                {{"iban", "de89 3704-0044 0532 0130 00"}, {"bic", "deut deff"}, {"holder", "Anna"}},
                "",
                "",
                R"({"kind":"sepa","iban":"DE89370400440532013000","bic":"DEUTDEFF","name":"Anna"})"},
        FormRow{"sepa_iban_fifteen_long_is_too_short",
                Sepa,
                {{"iban", "DE89" + std::string(10, '1')}},
                "iban",
                kIban,
                ""},
        FormRow{"sepa_iban_fifteen_long_passes",
                Sepa,
                {{"iban", "DE89" + std::string(11, '1')}, {"bic", "DEUTDEFF500"}, {"holder", "A"}},
                "",
                "",
                R"({"kind":"sepa","iban":"DE8911111111111","bic":"DEUTDEFF500","name":"A"})"},
        FormRow{"sepa_iban_thirty_five_long_is_too_long",
                Sepa,
                {{"iban", "DE89" + std::string(31, '1')}},
                "iban",
                kIban,
                ""},
        FormRow{"sepa_bic_of_nine",
                Sepa,
                {{"iban", "DE89370400440532013000"}, {"bic", "DEUTDEFF5"}},
                "bic",
                kBic,
                ""}),
    TestNames::From(&FormRow::Why));

INSTANTIATE_TEST_SUITE_P(
    Ach, WithdrawFormTest,
    ::testing::Values(
        FormRow{
            "ach_with_the_chosen_account_type",
            Ach,
            {{"routing", "021000021"}, {"account", "1234"}, {"holder", "Sam Lee"}},
            "",
            "",
            R"({"kind":"ach","routingNumber":"021000021","accountNumber":"1234","accountType":"savings","name":"Sam Lee"})"},
        FormRow{"ach_routing_of_eight", Ach, {{"routing", "02100002"}}, "routing", kRouting, ""},
        FormRow{"ach_routing_of_ten", Ach, {{"routing", "0210000210"}}, "routing", kRouting, ""},
        FormRow{"ach_account_of_three",
                Ach,
                {{"routing", "021000021"}, {"account", "123"}},
                "account",
                kUsAccount,
                ""},
        FormRow{"ach_account_of_eighteen",
                Ach,
                {{"routing", "021000021"}, {"account", std::string(18, '9')}},
                "account",
                kUsAccount,
                ""}),
    TestNames::From(&FormRow::Why));

INSTANTIATE_TEST_SUITE_P(
    PixInteracSwiftCrypto, WithdrawFormTest,
    ::testing::Values(
        FormRow{"pix_key_of_three_with_the_chosen_type",
                Pix,
                {{"pixkey", "abc"}, {"holder", "Joana"}},
                "",
                "",
                R"({"kind":"pix","pixKeyType":"phone","pixKey":"abc","name":"Joana"})"},
        FormRow{"pix_key_of_two", Pix, {{"pixkey", "ab"}}, "pixkey", kPix, ""},
        FormRow{"pix_key_counts_characters_not_bytes", Pix, {{"pixkey", "\u00E9\u00E9"}}, "pixkey", kPix, ""},
        FormRow{"interac_email",
                Interac,
                {{"wemail", "sam@example.ca"}, {"holder", "Sam"}},
                "",
                "",
                R"({"kind":"interac","email":"sam@example.ca","name":"Sam"})"},
        FormRow{"interac_no_dot_after_the_at", Interac, {{"wemail", "sam@example"}}, "wemail", kInterac, ""},
        FormRow{"interac_two_ats", Interac, {{"wemail", "sam@ex@ample.ca"}}, "wemail", kInterac, ""},
        FormRow{
            "swift_cleaned_and_upper_cased",
            Swift,
            {{"bic", "nbad aead"}, {"swiftaccount", "ae07 0331 2345"}, {"country", "ae"}, {"holder", "Omar"}},
            "",
            "",
            R"({"kind":"swift","bic":"NBADAEAD","account":"AE0703312345","country":"AE","name":"Omar"})"},
        FormRow{"swift_bic_of_nine", Swift, {{"bic", "NBADAEADX"}}, "bic", kBic, ""},
        FormRow{"swift_account_of_five",
                Swift,
                {{"bic", "NBADAEAD"}, {"swiftaccount", "12345"}},
                "swiftaccount",
                kSwiftAccount,
                ""},
        FormRow{"swift_country_of_three",
                Swift,
                {{"bic", "NBADAEAD"}, {"swiftaccount", "123456"}, {"country", "ARE"}},
                "country",
                kCountry,
                ""},
        FormRow{"crypto_address_of_sixteen_and_no_chain",
                Crypto,
                {{"network", "TRC20"}, {"address", "T123456789abcdef"}},
                "",
                "",
                R"({"kind":"crypto","network":"TRC20","address":"T123456789abcdef"})"},
        FormRow{"crypto_address_of_fifteen",
                Crypto,
                {{"network", "TRC20"}, {"address", "T123456789abcde"}},
                "address",
                kAddress,
                ""},
        FormRow{"crypto_network_of_one",
                Crypto,
                {{"network", "T"}, {"address", "T123456789abcdef"}},
                "network",
                kNetwork,
                ""},
        FormRow{
            "unknown_rail_is_checked_as_crypto", Unknown, {{"network", "ERC20"}}, "address", kAddress, ""}),
    TestNames::From(&FormRow::Why));

struct LimitsRow
{
    const char* Name;
    const char* Details;
    const char* Line; // nullptr: no limits are read
};

class PayoutLimitsTest : public ::testing::TestWithParam<LimitsRow>
{
};

TEST_P(PayoutLimitsTest, ARefusalsDetailsGiveTheLimitsAsMoneyOrNothing)
{
    const LimitsRow& row = GetParam();
    const auto limits = WithdrawRules::LimitsFrom(Net::JsonValue::Parse(row.Details));
    if (row.Line == nullptr) {
        EXPECT_FALSE(limits.has_value());
        return;
    }
    ASSERT_TRUE(limits.has_value());
    EXPECT_EQ(WithdrawRules::LimitsLine(*limits), row.Line);
    EXPECT_FALSE(WithdrawRules::Within(*limits, limits->Min - Models::Money::Parse("0.0001")));
    EXPECT_TRUE(WithdrawRules::Within(*limits, limits->Min));
    EXPECT_TRUE(WithdrawRules::Within(*limits, limits->Max));
    EXPECT_FALSE(WithdrawRules::Within(*limits, limits->Max + Models::Money::Parse("0.0001")));
}

INSTANTIATE_TEST_SUITE_P(
    Details, PayoutLimitsTest,
    ::testing::Values(
        LimitsRow{"rupees", R"({"currency":"INR","min":"100.0000","max":"200000.0000"})",
                  "Payouts in INR are from \u20B9100.00 to \u20B9200,000.00."},
        LimitsRow{"euros_as_numbers", R"({"currency":"EUR","min":10,"max":10000})",
                  "Payouts in EUR are from \u20AC10.00 to \u20AC10,000.00."},
        LimitsRow{"no_currency", R"({"min":"1.0000","max":"2.0000"})", nullptr},
        LimitsRow{"no_max", R"({"currency":"INR","min":"1.0000"})", nullptr},
        LimitsRow{"unreadable_min", R"({"currency":"INR","min":"lots","max":"2.0000"})", nullptr},
        // A range the wrong way round cannot be checked against.
        LimitsRow{"upside_down", R"({"currency":"INR","min":"5.0000","max":"2.0000"})", nullptr},
        LimitsRow{"not_an_object", "null", nullptr}),
    TestNames::From(&LimitsRow::Name));

TEST(WithdrawPatterns, MatchTheWholeTextCaseSensitively)
{
    EXPECT_TRUE(WithdrawRules::Matches(WithdrawRules::CountryShape, "DE"));
    EXPECT_FALSE(WithdrawRules::Matches(WithdrawRules::CountryShape, "de"));
    EXPECT_FALSE(WithdrawRules::Matches(WithdrawRules::CountryShape, "DEU"));
    EXPECT_FALSE(WithdrawRules::Matches(WithdrawRules::RoutingShape, "0210000210"));
    EXPECT_TRUE(WithdrawRules::Matches(WithdrawRules::BicShape, "DEUTDEFF500"));
    EXPECT_FALSE(WithdrawRules::Matches(WithdrawRules::BicShape, "DEUTDEFF50"));
}

} // namespace
} // namespace Casino::Wallet
