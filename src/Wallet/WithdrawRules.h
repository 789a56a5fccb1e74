#pragma once

#include "Models/Money.h"
#include "Models/WithdrawalDestination.h"

namespace Casino::Net {
class JsonValue;
}

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Wallet {

// The withdraw panel's rules, free of any element: which rails a currency pays out on, and the
// destination form's checks in the order the player meets them. Every check is made on the
// value that is sent, after trimming, upper-casing or cleaning.
class WithdrawRules
{
public:
    WithdrawRules() = delete;

    // The fourteen form fields, by the name their elements carry.
    static constexpr std::array<std::string_view, 14> FieldNames = {
        "vpa",  "vpaname", "account", "ifsc",   "holder", "network",      "address",
        "iban", "bic",     "routing", "pixkey", "wemail", "swiftaccount", "country",
    };

    static constexpr std::array<double, 3> QuickFractions = {0.25, 0.5, 1.0};
    static constexpr std::array<std::string_view, 3> QuickLabels = {"25%", "50%", "All"};
    static constexpr std::array<std::string_view, 2> AchAccountTypes = {"checking", "savings"};
    static constexpr std::array<std::string_view, 2> AchAccountTypeLabels = {"Checking", "Savings"};
    static constexpr std::array<std::string_view, 4> PixKeyTypes = {"taxId", "email", "phone", "random"};
    static constexpr std::array<std::string_view, 4> PixKeyTypeLabels = {"CPF / CNPJ", "E-mail", "Phone",
                                                                         "Random key"};
    static constexpr std::array<std::string_view, 4> PixKeyPlaceholders = {
        "000.000.000-00", "nome@exemplo.com.br", "+55 11 98765 4321", "The random key from your bank app"};

    static constexpr std::string_view VpaPattern = R"(^[a-zA-Z0-9.\-_]{2,64}@[a-zA-Z]{2,32}$)";
    static constexpr std::string_view InAccountPattern = R"(^[0-9]{6,24}$)";
    static constexpr std::string_view IfscPattern = R"(^[A-Z]{4}0[A-Z0-9]{6}$)";
    static constexpr std::string_view IbanShape = R"(^[A-Z]{2}[0-9]{2}[A-Z0-9]{11,30}$)";
    static constexpr std::string_view BicShape = R"(^[A-Z]{6}[A-Z0-9]{2}([A-Z0-9]{3})?$)";
    static constexpr std::string_view RoutingShape = R"(^[0-9]{9}$)";
    static constexpr std::string_view UsAccountPattern = R"(^[0-9]{4,17}$)";
    static constexpr std::string_view SwiftAccountShape = R"(^[A-Z0-9]{6,34}$)";
    static constexpr std::string_view CountryShape = R"(^[A-Z]{2}$)";
    static constexpr std::string_view EmailShape = R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)";

    static constexpr std::size_t kMinPixKey = 3;
    static constexpr std::size_t kMinNetwork = 2;
    // A wallet address must be longer than this.
    static constexpr std::size_t kShortestAddress = 15;

    // Whether the whole text matches one of the patterns above (compiled once, case-sensitive).
    [[nodiscard]] static bool Matches(std::string_view pattern, const std::string& text);

    // The rails offered for a currency, in chip order; any other currency (or none) gets all eight.
    [[nodiscard]] static std::vector<Models::DestinationKind>
    RailsFor(std::optional<std::string_view> currency);
    // The fields a rail's form shows.
    [[nodiscard]] static std::vector<std::string_view> FieldsFor(Models::DestinationKind kind);
    [[nodiscard]] static bool UsesAccountType(Models::DestinationKind kind);
    [[nodiscard]] static bool UsesPixKeyType(Models::DestinationKind kind);

    // ASCII letters upper-cased; every other character kept.
    [[nodiscard]] static std::string Upper(std::string_view value);
    // The quick chip's amount: balance × fraction, to the wire's precision.
    [[nodiscard]] static Models::Money QuickAmount(const Models::Money& balance, std::size_t fractionIndex);

    // The least and the most one payout in a currency may be, as the server stated them.
    struct PayoutLimits
    {
        std::string Currency;
        Models::Money Min;
        Models::Money Max;
    };
    // The limits a refused amount's details name ("currency", "min", "max"); none when any of
    // them is missing or unreadable, or the range is upside down.
    [[nodiscard]] static std::optional<PayoutLimits> LimitsFrom(const Net::JsonValue& details);
    // "Payouts in INR are from ₹100.00 to ₹2,00,000.00.", the limits as money texts.
    [[nodiscard]] static std::string LimitsLine(const PayoutLimits& limits);
    [[nodiscard]] static bool Within(const PayoutLimits& limits, const Models::Money& amount);

    // What checking the form gave: the destination, or the first field that failed and why.
    struct Outcome
    {
        std::shared_ptr<const Models::WithdrawalDestination> Destination;
        std::string FailedField;
        std::string Message;
        // The fields checked and passed before the failure (or all of them), in order.
        std::vector<std::string_view> Passed;
    };
    // value(name) is the field's trimmed text. achType and pixType index their tables.
    [[nodiscard]] static Outcome BuildDestination(Models::DestinationKind kind,
                                                  const std::function<std::string(std::string_view)>& value,
                                                  std::size_t achType, std::size_t pixType);
};

} // namespace Casino::Wallet
