/*
 * Decides what the withdraw form offers and whether its input can be sent. A currency code picks
 * the rails, a rail picks its fields, and BuildDestination reads those fields through a callback,
 * cleans them and runs them through a Checker bound to one Outcome. The result carries either a
 * destination or the first field that failed with its message. Payout limits take a separate path:
 * they are parsed from a JSON object, then worded or compared with an amount. The functions keep
 * no state between calls except the regex cache in Matches.
 */
#include "Wallet/WithdrawRules.h"

#include "App/Auth/Keyboards.h"
#include "Json/JsonValue.h"
#include "Platform/Core/Decimal.h"
#include "Wallet/WalletFormat.h"

#include <algorithm>
#include <map>
#include <regex>

namespace Casino::Wallet {

namespace {

using Models::DestinationKind;
using Models::WithdrawalDestination;

constexpr std::string_view kVpaMessage = "Enter a UPI ID like name@bank.";
constexpr std::string_view kInAccountMessage = "Account numbers are 6 to 24 digits.";
constexpr std::string_view kIfscMessage = "An IFSC is 11 characters, like ABCD0123456.";
constexpr std::string_view kIbanMessage = "An IBAN starts with a country code, like DE89 3704\u2026";
constexpr std::string_view kBicMessage = "A BIC is 8 or 11 characters, like DEUTDEFF.";
constexpr std::string_view kRoutingMessage = "A routing number is exactly 9 digits.";
constexpr std::string_view kUsAccountMessage = "Account numbers are 4 to 17 digits.";
constexpr std::string_view kPixMessage = "Enter the PIX key exactly as your bank shows it.";
constexpr std::string_view kInteracMessage = "Enter the e-mail your Interac transfers go to.";
constexpr std::string_view kSwiftAccountMessage = "Your IBAN, or the account number your bank uses.";
constexpr std::string_view kCountryMessage = "The 2-letter country code of your bank, like DE or AE.";
constexpr std::string_view kNetworkMessage = "Name the network, for example TRC20.";
constexpr std::string_view kAddressMessage = "That does not look like a wallet address.";
constexpr std::string_view kHolderMessage = "Enter the name on the account.";

// Characters as the player counts them: code points, not bytes.
std::size_t Length(std::string_view text)
{
    // In UTF-8 a continuation byte has the form 10xxxxxx, so only the other bytes are counted: "é"
    // is the two bytes C3 A9 and counts as 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string Without(std::string_view text, char dropped)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != dropped) out.push_back(c);
    return out;
}

// Lets an optional field left blank travel as "no value" instead of as an empty text.
std::optional<std::string> OrNone(std::string value)
{
    if (value.empty()) return std::nullopt;
    return value;
}

// Runs the checks in order; the first failure stops the rest.
class Checker
{
public:
    // Keeps a reference, so the outcome must outlive the checker; BuildDestination declares them
    // in that order.
    explicit Checker(WithdrawRules::Outcome& outcome) : _outcome(outcome) {}

    bool Check(std::string_view field, bool passes, std::string_view message)
    {
        // A later check must not overwrite the first failure, and a field that was never judged
        // must not be listed as passed.
        if (Failed()) return false;
        if (!passes) {
            _outcome.FailedField = std::string(field);
            _outcome.Message = std::string(message);
            return false;
        }
        // Stores a view, not a copy. The callers pass string literals, which outlive any outcome;
        // a view of a temporary string would dangle.
        _outcome.Passed.push_back(field);
        return true;
    }
    bool Pattern(std::string_view field, const std::string& value, std::string_view pattern,
                 std::string_view message)
    {
        return Check(field, !value.empty() && WithdrawRules::Matches(pattern, value), message);
    }
    // The field name doubles as the failure flag, so a check must never be given an empty name.
    [[nodiscard]] bool Failed() const { return !_outcome.FailedField.empty(); }

private:
    WithdrawRules::Outcome& _outcome;
};

} // namespace

// The cache is keyed by a view of the pattern, so pass only text that lives as long as the
// program, such as the constants in the class. An invalid pattern makes std::regex throw.
bool WithdrawRules::Matches(std::string_view pattern, const std::string& text)
{
    // Compiled once per pattern; the panel lives on the main thread only.
    static std::map<std::string_view, std::regex> compiled;
    auto found = compiled.find(pattern);
    if (found == compiled.end())
        found = compiled.emplace(pattern, std::regex(pattern.begin(), pattern.end(), std::regex::ECMAScript))
                    .first;
    // regex_search accepts a match anywhere in the text. The ^ and $ in each pattern are what
    // stretch it over the whole value, so a new pattern needs both.
    return std::regex_search(text, found->second);
}

std::vector<DestinationKind> WithdrawRules::RailsFor(std::optional<std::string_view> currency)
{
    using enum DestinationKind;
    // No currency becomes an empty code, which equals none of the codes below and so reaches the
    // full list. The comparison is case-sensitive: "inr" gets the full list too.
    const std::string_view code = currency.value_or(std::string_view{});
    if (code == "INR") return {Upi, Bank, Crypto};
    if (code == "EUR") return {Sepa, Swift, Crypto};
    if (code == "USD") return {Ach, Interac, Swift, Crypto};
    if (code == "BRL") return {Pix, Crypto};
    if (code == "USDT") return {Interac, Swift, Crypto};
    return {Upi, Bank, Sepa, Ach, Pix, Interac, Swift, Crypto};
}

// The names must be the ones BuildDestination reads for the same rail, or a check would fail on a
// field the form doesn't show. The holder is asked for on every rail except Upi and Crypto.
std::vector<std::string_view> WithdrawRules::FieldsFor(DestinationKind kind)
{
    switch (kind) {
    case DestinationKind::Upi:
        return {"vpa", "vpaname"};
    case DestinationKind::Bank:
        return {"account", "ifsc", "holder"};
    case DestinationKind::Sepa:
        return {"iban", "bic", "holder"};
    case DestinationKind::Ach:
        return {"routing", "account", "holder"};
    case DestinationKind::Pix:
        return {"pixkey", "holder"};
    case DestinationKind::Interac:
        return {"wemail", "holder"};
    case DestinationKind::Swift:
        return {"bic", "swiftaccount", "country", "holder"};
    case DestinationKind::Crypto:
    // A kind outside the list gets the crypto form, matching the fallback in BuildDestination.
    default:
        return {"network", "address"};
    }
}

bool WithdrawRules::UsesAccountType(DestinationKind kind)
{
    return kind == DestinationKind::Ach;
}

bool WithdrawRules::UsesPixKeyType(DestinationKind kind)
{
    return kind == DestinationKind::Pix;
}

std::string WithdrawRules::Upper(std::string_view value)
{
    std::string out(value);
    // Works on bytes in the range a to z, so the locale has no say and the bytes of multi-byte
    // UTF-8 characters pass through unchanged.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

Models::Money WithdrawRules::QuickAmount(const Models::Money& balance, std::size_t fractionIndex)
{
    // The order must follow QuickFractions and QuickLabels, since one index serves all three. The
    // fractions are decimals here, so no binary floating point enters the money sum.
    static const std::array<Platform::Decimal, 3> fractions = {
        Platform::Decimal::Parse("0.25"), Platform::Decimal::Parse("0.5"), Platform::Decimal(1)};
    // An index of 3 or more throws std::out_of_range. For a balance of 10, index 0 gives 2.5.
    return (balance * fractions.at(fractionIndex)).Rounded();
}

std::optional<WithdrawRules::PayoutLimits> WithdrawRules::LimitsFrom(const Net::JsonValue& details)
{
    if (!details.IsObject()) return std::nullopt;
    const std::optional<std::string> currency = details["currency"].AsString();
    const std::optional<Models::Money> min = Models::Money::FromJsonNullable(details["min"]);
    const std::optional<Models::Money> max = Models::Money::FromJsonNullable(details["max"]);
    // The presence tests come first because comparing the two amounts dereferences both. Equal
    // limits are accepted and describe a single permitted amount.
    if (!currency || currency->empty() || !min || !max || *max < *min) return std::nullopt;
    return PayoutLimits{*currency, *min, *max};
}

std::string WithdrawRules::LimitsLine(const PayoutLimits& limits)
{
    return "Payouts in " + limits.Currency + " are from " +
           WalletFormat::Amount(limits.Min, limits.Currency) + " to " +
           WalletFormat::Amount(limits.Max, limits.Currency) + ".";
}

bool WithdrawRules::Within(const PayoutLimits& limits, const Models::Money& amount)
{
    // Both ends are included: with limits of 100 and 500, exactly 100 and exactly 500 pass. The
    // currency isn't compared, so the amount must already be in the limits' currency.
    return amount >= limits.Min && amount <= limits.Max;
}

WithdrawRules::Outcome
WithdrawRules::BuildDestination(DestinationKind kind,
                                const std::function<std::string(std::string_view)>& value,
                                std::size_t achType, std::size_t pixType)
{
    Outcome outcome;
    Checker check(outcome);
    // A lambda, so that the holder is judged only when a rail's condition reaches it, after that
    // rail's own fields.
    const auto holder = [&] { return check.Check("holder", !value("holder").empty(), kHolderMessage); };
    // The cleaned value is both the one checked and the one sent.
    const auto bic = [&] { return Upper(App::Keyboards::StripWhitespace(value("bic"))); };

    // In each case a failed check breaks out before Destination is assigned, so it stays null and
    // the outcome carries only the failure.
    switch (kind) {
    case DestinationKind::Upi: {
        const std::string vpa = value("vpa");
        if (!check.Pattern("vpa", vpa, VpaPattern, kVpaMessage)) break;
        // The name is optional and goes unchecked, so it never appears in Passed.
        outcome.Destination = WithdrawalDestination::Upi(vpa, OrNone(value("vpaname")));
        break;
    }
    case DestinationKind::Bank: {
        const std::string account = value("account");
        // Upper-cased before the check because the pattern takes capitals only: "abcd0123456"
        // becomes "ABCD0123456" and fits four letters, a zero and six more characters.
        const std::string ifsc = Upper(value("ifsc"));
        if (!check.Pattern("account", account, InAccountPattern, kInAccountMessage) ||
            !check.Pattern("ifsc", ifsc, IfscPattern, kIfscMessage) || !holder())
            break;
        outcome.Destination = WithdrawalDestination::Bank(account, ifsc, value("holder"));
        break;
    }
    case DestinationKind::Sepa: {
        // Hyphens go as well as spaces, so "de89-3704" would begin "DE893704". The pattern then
        // wants two letters, two digits and 11 to 30 more characters, 15 to 34 in all.
        const std::string iban = Without(Upper(App::Keyboards::StripWhitespace(value("iban"))), '-');
        const std::string cleanBic = bic();
        if (!check.Pattern("iban", iban, IbanShape, kIbanMessage) ||
            !check.Pattern("bic", cleanBic, BicShape, kBicMessage) || !holder())
            break;
        outcome.Destination = WithdrawalDestination::Sepa(iban, cleanBic, value("holder"));
        break;
    }
    case DestinationKind::Ach: {
        const std::string routing = value("routing");
        const std::string account = value("account");
        if (!check.Pattern("routing", routing, RoutingShape, kRoutingMessage) ||
            !check.Pattern("account", account, UsAccountPattern, kUsAccountMessage) || !holder())
            break;
        // The index is clamped to the last entry, so at() cannot throw: an achType of 5 gives
        // "savings".
        outcome.Destination = WithdrawalDestination::Ach(
            routing, account, std::string(AchAccountTypes.at(std::min(achType, AchAccountTypes.size() - 1))),
            value("holder"));
        break;
    }
    case DestinationKind::Pix: {
        const std::string key = value("pixkey");
        // Only a minimum length is asked, whichever key type is picked; "ab" fails and "abc"
        // passes.
        if (!check.Check("pixkey", Length(key) >= kMinPixKey, kPixMessage) || !holder()) break;
        outcome.Destination = WithdrawalDestination::Pix(
            std::string(PixKeyTypes.at(std::min(pixType, PixKeyTypes.size() - 1))), key, value("holder"));
        break;
    }
    case DestinationKind::Interac: {
        const std::string email = value("wemail");
        if (!check.Pattern("wemail", email, EmailShape, kInteracMessage) || !holder()) break;
        outcome.Destination = WithdrawalDestination::Interac(email, value("holder"));
        break;
    }
    case DestinationKind::Swift: {
        const std::string cleanBic = bic();
        const std::string account = Upper(App::Keyboards::StripWhitespace(value("swiftaccount")));
        const std::string country = Upper(value("country"));
        // The || chain stops at the first failure, and its order is the order of the fields in
        // FieldsFor.
        if (!check.Pattern("bic", cleanBic, BicShape, kBicMessage) ||
            !check.Pattern("swiftaccount", account, SwiftAccountShape, kSwiftAccountMessage) ||
            !check.Pattern("country", country, CountryShape, kCountryMessage) || !holder())
            break;
        outcome.Destination = WithdrawalDestination::Swift(cleanBic, account, country, value("holder"));
        break;
    }
    case DestinationKind::Crypto:
    default: {
        const std::string network = value("network");
        const std::string address = value("address");
        // The two bounds differ: a network of exactly 2 characters passes, while an address of
        // exactly 15 fails and needs at least 16.
        if (!check.Check("network", Length(network) >= kMinNetwork, kNetworkMessage) ||
            !check.Check("address", Length(address) > kShortestAddress, kAddressMessage))
            break;
        outcome.Destination = WithdrawalDestination::Crypto(network, address, std::nullopt);
        break;
    }
    }
    return outcome;
}

} // namespace Casino::Wallet
