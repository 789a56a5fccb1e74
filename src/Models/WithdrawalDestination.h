#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Payout destinations: the one wallet record the client both writes and reads. Every field is
// a text that may be missing; nothing here trims, validates or reformats (form checks belong
// to the withdraw panel).
namespace Casino::Models {

// The payout rails.
enum class DestinationKind : int32_t
{
    Unknown = 0,
    Upi = 1,
    Bank = 2,
    Sepa = 3,
    Ach = 4,
    Pix = 5,
    Interac = 6,
    Swift = 7,
    Crypto = 8,
};

class DestinationKinds
{
public:
    // "UPI", "Bank", "SEPA", "ACH", "PIX", "Interac", "SWIFT", "Crypto"; "Payout" for any other value.
    [[nodiscard]] static std::string Label(DestinationKind kind);
};

// An immutable payout destination of one of the eight kinds below; tell them apart with
// dynamic_cast. Equality is identity.
class WithdrawalDestination
{
public:
    virtual ~WithdrawalDestination() = default;

    // A new object: "kind" with the wire kind, then the kind's members in wire order. Members
    // written always carry JSON null for a missing text; optional ones are left out when
    // missing or empty. Never fails.
    [[nodiscard]] virtual Net::JsonValue ToJson() const = 0;

    // One factory per kind; the texts are stored as given (a crypto chain that is empty
    // becomes missing).
    [[nodiscard]] static std::shared_ptr<const WithdrawalDestination> Upi(std::optional<std::string> vpa,
                                                                          std::optional<std::string> name);
    [[nodiscard]] static std::shared_ptr<const WithdrawalDestination>
    Bank(std::optional<std::string> accountNumber, std::optional<std::string> ifsc,
         std::optional<std::string> name);
    [[nodiscard]] static std::shared_ptr<const WithdrawalDestination>
    Sepa(std::optional<std::string> iban, std::optional<std::string> bic, std::optional<std::string> name);
    [[nodiscard]] static std::shared_ptr<const WithdrawalDestination>
    Ach(std::optional<std::string> routingNumber, std::optional<std::string> accountNumber,
        std::optional<std::string> accountType, std::optional<std::string> name);
    [[nodiscard]] static std::shared_ptr<const WithdrawalDestination>
    Pix(std::optional<std::string> pixKeyType, std::optional<std::string> pixKey,
        std::optional<std::string> name);
    [[nodiscard]] static std::shared_ptr<const WithdrawalDestination>
    Interac(std::optional<std::string> email, std::optional<std::string> name);
    [[nodiscard]] static std::shared_ptr<const WithdrawalDestination>
    Swift(std::optional<std::string> bic, std::optional<std::string> account,
          std::optional<std::string> country, std::optional<std::string> name);
    [[nodiscard]] static std::shared_ptr<const WithdrawalDestination>
    Crypto(std::optional<std::string> network, std::optional<std::string> address,
           std::optional<std::string> chain);

    // The destination of the wire form; none for a missing value, JSON null, a value that is
    // not an object, or a "kind" that is not exactly one of the eight wire kinds.
    [[nodiscard]] static std::shared_ptr<const WithdrawalDestination> FromJson(const Net::JsonValue& json);

protected:
    WithdrawalDestination() = default;
    WithdrawalDestination(const WithdrawalDestination&) = default;
    WithdrawalDestination& operator=(const WithdrawalDestination&) = default;

    // An object holding only "kind" with the kind's wire text.
    [[nodiscard]] static Net::JsonValue WireObject(DestinationKind kind);
};

// A UPI virtual payment address.
class UpiDestination final : public WithdrawalDestination
{
public:
    UpiDestination(std::optional<std::string> vpa, std::optional<std::string> name);

    const std::optional<std::string>& Vpa() const { return _vpa; }
    const std::optional<std::string>& Name() const { return _name; }

    // "vpa" always; "name" only when present, so an empty name reads back missing.
    [[nodiscard]] Net::JsonValue ToJson() const override;

private:
    std::optional<std::string> _vpa;
    std::optional<std::string> _name;
};

// An Indian bank account.
class BankDestination final : public WithdrawalDestination
{
public:
    BankDestination(std::optional<std::string> accountNumber, std::optional<std::string> ifsc,
                    std::optional<std::string> name);

    const std::optional<std::string>& AccountNumber() const { return _accountNumber; }
    const std::optional<std::string>& Ifsc() const { return _ifsc; }
    const std::optional<std::string>& Name() const { return _name; }

    [[nodiscard]] Net::JsonValue ToJson() const override;

private:
    std::optional<std::string> _accountNumber;
    std::optional<std::string> _ifsc;
    std::optional<std::string> _name;
};

class SepaDestination final : public WithdrawalDestination
{
public:
    SepaDestination(std::optional<std::string> iban, std::optional<std::string> bic,
                    std::optional<std::string> name);

    const std::optional<std::string>& Iban() const { return _iban; }
    const std::optional<std::string>& Bic() const { return _bic; }
    const std::optional<std::string>& Name() const { return _name; }

    [[nodiscard]] Net::JsonValue ToJson() const override;

private:
    std::optional<std::string> _iban;
    std::optional<std::string> _bic;
    std::optional<std::string> _name;
};

class AchDestination final : public WithdrawalDestination
{
public:
    AchDestination(std::optional<std::string> routingNumber, std::optional<std::string> accountNumber,
                   std::optional<std::string> accountType, std::optional<std::string> name);

    const std::optional<std::string>& RoutingNumber() const { return _routingNumber; }
    const std::optional<std::string>& AccountNumber() const { return _accountNumber; }
    const std::optional<std::string>& AccountType() const { return _accountType; }
    const std::optional<std::string>& Name() const { return _name; }

    [[nodiscard]] Net::JsonValue ToJson() const override;

private:
    std::optional<std::string> _routingNumber;
    std::optional<std::string> _accountNumber;
    std::optional<std::string> _accountType;
    std::optional<std::string> _name;
};

class PixDestination final : public WithdrawalDestination
{
public:
    PixDestination(std::optional<std::string> pixKeyType, std::optional<std::string> pixKey,
                   std::optional<std::string> name);

    const std::optional<std::string>& PixKeyType() const { return _pixKeyType; }
    const std::optional<std::string>& PixKey() const { return _pixKey; }
    const std::optional<std::string>& Name() const { return _name; }

    [[nodiscard]] Net::JsonValue ToJson() const override;

private:
    std::optional<std::string> _pixKeyType;
    std::optional<std::string> _pixKey;
    std::optional<std::string> _name;
};

class InteracDestination final : public WithdrawalDestination
{
public:
    InteracDestination(std::optional<std::string> email, std::optional<std::string> name);

    const std::optional<std::string>& Email() const { return _email; }
    const std::optional<std::string>& Name() const { return _name; }

    [[nodiscard]] Net::JsonValue ToJson() const override;

private:
    std::optional<std::string> _email;
    std::optional<std::string> _name;
};

class SwiftDestination final : public WithdrawalDestination
{
public:
    SwiftDestination(std::optional<std::string> bic, std::optional<std::string> account,
                     std::optional<std::string> country, std::optional<std::string> name);

    const std::optional<std::string>& Bic() const { return _bic; }
    const std::optional<std::string>& Account() const { return _account; }
    const std::optional<std::string>& Country() const { return _country; }
    const std::optional<std::string>& Name() const { return _name; }

    [[nodiscard]] Net::JsonValue ToJson() const override;

private:
    std::optional<std::string> _bic;
    std::optional<std::string> _account;
    std::optional<std::string> _country;
    std::optional<std::string> _name;
};

class CryptoDestination final : public WithdrawalDestination
{
public:
    // An empty chain is stored as missing.
    CryptoDestination(std::optional<std::string> network, std::optional<std::string> address,
                      std::optional<std::string> chain);

    const std::optional<std::string>& Network() const { return _network; }
    const std::optional<std::string>& Address() const { return _address; }
    const std::optional<std::string>& Chain() const { return _chain; }

    // "network" always, "chain" only when present, then "address" always.
    [[nodiscard]] Net::JsonValue ToJson() const override;

private:
    std::optional<std::string> _network;
    std::optional<std::string> _address;
    std::optional<std::string> _chain;
};

} // namespace Casino::Models
