/*
 * Holds the payout destinations, one class per kind, and converts them to and from JSON. A
 * destination comes from a factory, either called directly with the fields or chosen by the reader
 * from the "kind" text, and is handed out as a shared pointer to const. Each class writes itself
 * by starting from an object that carries its kind text and adding its own members. Missing fields
 * do not stop construction; each class settles on writing whether they appear as null or not at
 * all.
 */
#include "Models/WithdrawalDestination.h"

#include "Models/WireNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace Casino::Models {

namespace {

// Used for reading and writing alike, so a new kind needs a row here as well as a case in
// FromJson. Without the row its text reads as Unknown, and WireObject would write an empty "kind"
// for it.
constexpr std::array<WireName<DestinationKind>, 8> kWireKinds = {{
    {"upi", DestinationKind::Upi},
    {"bank", DestinationKind::Bank},
    {"sepa", DestinationKind::Sepa},
    {"ach", DestinationKind::Ach},
    {"pix", DestinationKind::Pix},
    {"interac", DestinationKind::Interac},
    {"swift", DestinationKind::Swift},
    {"crypto", DestinationKind::Crypto},
}};

// Kept apart from the wire texts, so a label can change without changing what is sent or accepted.
constexpr std::array<WireName<DestinationKind>, 8> kLabels = {{
    {"UPI", DestinationKind::Upi},
    {"Bank", DestinationKind::Bank},
    {"SEPA", DestinationKind::Sepa},
    {"ACH", DestinationKind::Ach},
    {"PIX", DestinationKind::Pix},
    {"Interac", DestinationKind::Interac},
    {"SWIFT", DestinationKind::Swift},
    {"Crypto", DestinationKind::Crypto},
}};

// Stands in for Unknown and any other value without a label, so callers need not handle a missing
// one.
constexpr std::string_view kFallbackLabel = "Payout";

// Folds an empty text into a missing one, so later code has a single "not given" state to handle;
// "abc" and none pass through unchanged.
std::optional<std::string> EmptyAsMissing(std::optional<std::string> text)
{
    if (text && text->empty()) return std::nullopt;
    return text;
}

} // namespace

std::string DestinationKinds::Label(DestinationKind kind)
{
    return std::string(WireNames::TextOf(kind, kLabels).value_or(kFallbackLabel));
}

// --- factories

std::shared_ptr<const WithdrawalDestination> WithdrawalDestination::Upi(std::optional<std::string> vpa,
                                                                        std::optional<std::string> name)
{
    // The object is const from the start, so several holders can share it without one changing it
    // under another. The arguments are taken by value and moved on, which spares a second copy of
    // the texts.
    return std::make_shared<const UpiDestination>(std::move(vpa), std::move(name));
}

std::shared_ptr<const WithdrawalDestination>
WithdrawalDestination::Bank(std::optional<std::string> accountNumber, std::optional<std::string> ifsc,
                            std::optional<std::string> name)
{
    return std::make_shared<const BankDestination>(std::move(accountNumber), std::move(ifsc),
                                                   std::move(name));
}

std::shared_ptr<const WithdrawalDestination> WithdrawalDestination::Sepa(std::optional<std::string> iban,
                                                                         std::optional<std::string> bic,
                                                                         std::optional<std::string> name)
{
    return std::make_shared<const SepaDestination>(std::move(iban), std::move(bic), std::move(name));
}

std::shared_ptr<const WithdrawalDestination>
WithdrawalDestination::Ach(std::optional<std::string> routingNumber, std::optional<std::string> accountNumber,
                           std::optional<std::string> accountType, std::optional<std::string> name)
{
    // All four arguments share one type, so a swapped pair would still compile; their order must
    // match the constructor's.
    return std::make_shared<const AchDestination>(std::move(routingNumber), std::move(accountNumber),
                                                  std::move(accountType), std::move(name));
}

std::shared_ptr<const WithdrawalDestination> WithdrawalDestination::Pix(std::optional<std::string> pixKeyType,
                                                                        std::optional<std::string> pixKey,
                                                                        std::optional<std::string> name)
{
    return std::make_shared<const PixDestination>(std::move(pixKeyType), std::move(pixKey), std::move(name));
}

std::shared_ptr<const WithdrawalDestination> WithdrawalDestination::Interac(std::optional<std::string> email,
                                                                            std::optional<std::string> name)
{
    return std::make_shared<const InteracDestination>(std::move(email), std::move(name));
}

std::shared_ptr<const WithdrawalDestination> WithdrawalDestination::Swift(std::optional<std::string> bic,
                                                                          std::optional<std::string> account,
                                                                          std::optional<std::string> country,
                                                                          std::optional<std::string> name)
{
    return std::make_shared<const SwiftDestination>(std::move(bic), std::move(account), std::move(country),
                                                    std::move(name));
}

std::shared_ptr<const WithdrawalDestination> WithdrawalDestination::Crypto(std::optional<std::string> network,
                                                                           std::optional<std::string> address,
                                                                           std::optional<std::string> chain)
{
    return std::make_shared<const CryptoDestination>(std::move(network), std::move(address),
                                                     std::move(chain));
}

// --- reading

std::shared_ptr<const WithdrawalDestination> WithdrawalDestination::FromJson(const Net::JsonValue& json)
{
    // An unknown kind gives the same null further down, so a caller must test the pointer before
    // use and cannot tell the two cases apart.
    if (!json.IsObject()) return nullptr;
    // Every member is a text: a string, or a number's lexeme; missing for anything else.
    const auto text = [&json](std::string_view key) { return json[key].AsString(); };
    // The match is exact: "upi" reaches its case, while "UPI" falls to Unknown. With no default
    // label, a compiler can warn when a new member has no case.
    switch (WireNames::Parse(json["kind"].AsString(), kWireKinds)) {
    case DestinationKind::Upi:
        // Absent members are passed on as missing rather than rejected, so {"kind":"upi"} alone
        // still gives a destination, with neither field set.
        return Upi(text("vpa"), text("name"));
    case DestinationKind::Bank:
        return Bank(text("accountNumber"), text("ifsc"), text("name"));
    case DestinationKind::Sepa:
        return Sepa(text("iban"), text("bic"), text("name"));
    case DestinationKind::Ach:
        return Ach(text("routingNumber"), text("accountNumber"), text("accountType"), text("name"));
    case DestinationKind::Pix:
        return Pix(text("pixKeyType"), text("pixKey"), text("name"));
    case DestinationKind::Interac:
        return Interac(text("email"), text("name"));
    case DestinationKind::Swift:
        return Swift(text("bic"), text("account"), text("country"), text("name"));
    case DestinationKind::Crypto:
        // The one kind read without a "name"; such a member in the JSON is ignored.
        return Crypto(text("network"), text("address"), text("chain"));
    case DestinationKind::Unknown:
        break;
    }
    return nullptr;
}

Net::JsonValue WithdrawalDestination::WireObject(DestinationKind kind)
{
    Net::JsonValue json = Net::JsonValue::Object();
    // The look-up can find no row, hence the empty fallback. The classes below each pass a kind
    // that the table lists, so they do not reach it.
    json.Set("kind", WireNames::TextOf(kind, kWireKinds).value_or(std::string_view{}));
    return json;
}

// --- the eight kinds

UpiDestination::UpiDestination(std::optional<std::string> vpa, std::optional<std::string> name)
    : _vpa(std::move(vpa)), _name(std::move(name))
{
}

Net::JsonValue UpiDestination::ToJson() const
{
    Net::JsonValue json = WireObject(DestinationKind::Upi);
    // The one kind whose name is left out when missing or empty; the others that carry a name
    // write null when it is missing.
    json.Set("vpa", _vpa).SetIfPresent("name", _name);
    return json;
}

BankDestination::BankDestination(std::optional<std::string> accountNumber, std::optional<std::string> ifsc,
                                 std::optional<std::string> name)
    : _accountNumber(std::move(accountNumber)), _ifsc(std::move(ifsc)), _name(std::move(name))
{
}

Net::JsonValue BankDestination::ToJson() const
{
    Net::JsonValue json = WireObject(DestinationKind::Bank);
    // Each member is written even when missing, so the object keeps its shape: an account number
    // "123" alone gives {"kind":"bank","accountNumber":"123","ifsc":null,"name":null}.
    json.Set("accountNumber", _accountNumber).Set("ifsc", _ifsc).Set("name", _name);
    return json;
}

SepaDestination::SepaDestination(std::optional<std::string> iban, std::optional<std::string> bic,
                                 std::optional<std::string> name)
    : _iban(std::move(iban)), _bic(std::move(bic)), _name(std::move(name))
{
}

Net::JsonValue SepaDestination::ToJson() const
{
    Net::JsonValue json = WireObject(DestinationKind::Sepa);
    json.Set("iban", _iban).Set("bic", _bic).Set("name", _name);
    return json;
}

AchDestination::AchDestination(std::optional<std::string> routingNumber,
                               std::optional<std::string> accountNumber,
                               std::optional<std::string> accountType, std::optional<std::string> name)
    : _routingNumber(std::move(routingNumber)), _accountNumber(std::move(accountNumber)),
      _accountType(std::move(accountType)), _name(std::move(name))
{
}

Net::JsonValue AchDestination::ToJson() const
{
    Net::JsonValue json = WireObject(DestinationKind::Ach);
    json.Set("routingNumber", _routingNumber)
        .Set("accountNumber", _accountNumber)
        .Set("accountType", _accountType)
        .Set("name", _name);
    return json;
}

PixDestination::PixDestination(std::optional<std::string> pixKeyType, std::optional<std::string> pixKey,
                               std::optional<std::string> name)
    : _pixKeyType(std::move(pixKeyType)), _pixKey(std::move(pixKey)), _name(std::move(name))
{
}

Net::JsonValue PixDestination::ToJson() const
{
    Net::JsonValue json = WireObject(DestinationKind::Pix);
    // An empty text is not folded into a missing one here, as the crypto chain is, so the two stay
    // distinct.
    json.Set("pixKeyType", _pixKeyType).Set("pixKey", _pixKey).Set("name", _name);
    return json;
}

InteracDestination::InteracDestination(std::optional<std::string> email, std::optional<std::string> name)
    : _email(std::move(email)), _name(std::move(name))
{
}

Net::JsonValue InteracDestination::ToJson() const
{
    Net::JsonValue json = WireObject(DestinationKind::Interac);
    json.Set("email", _email).Set("name", _name);
    return json;
}

SwiftDestination::SwiftDestination(std::optional<std::string> bic, std::optional<std::string> account,
                                   std::optional<std::string> country, std::optional<std::string> name)
    : _bic(std::move(bic)), _account(std::move(account)), _country(std::move(country)), _name(std::move(name))
{
}

Net::JsonValue SwiftDestination::ToJson() const
{
    Net::JsonValue json = WireObject(DestinationKind::Swift);
    json.Set("bic", _bic).Set("account", _account).Set("country", _country).Set("name", _name);
    return json;
}

// An empty chain is stored as missing, so the class holds one form of "no chain"; network and
// address are stored as given.
CryptoDestination::CryptoDestination(std::optional<std::string> network, std::optional<std::string> address,
                                     std::optional<std::string> chain)
    : _network(std::move(network)), _address(std::move(address)), _chain(EmptyAsMissing(std::move(chain)))
{
}

Net::JsonValue CryptoDestination::ToJson() const
{
    Net::JsonValue json = WireObject(DestinationKind::Crypto);
    // The chain goes between network and address when present and adds no member otherwise:
    // network "n" and address "a" alone give {"kind":"crypto","network":"n","address":"a"}.
    json.Set("network", _network).SetIfPresent("chain", _chain).Set("address", _address);
    return json;
}

} // namespace Casino::Models
