#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Models/WalletKinds.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The deposit rails on offer, a newly opened deposit and the state of one deposit. Readers
// never fail: JSON null, a scalar or an array reads as a record of defaults. Reference,
// address, QR payload and payee name are shown to the payer exactly as sent.
namespace Casino::Models {

// One deposit rail on offer.
struct DepositMethod
{
    PaymentMethodKind Kind = PaymentMethodKind::Unknown;
    // The "kind" text as received.
    std::string KindRaw;
    std::string DisplayName;
    // A JSON bool, or a number other than "0"; a string (even "true") is not available.
    bool Available = false;
    // The smallest deposit.
    Money Min;
    // The largest deposit.
    Money Max;
    std::string Currency;
    std::string Region;
    // Crypto network, as sent.
    std::string Chain;
    // Crypto asset, as sent.
    std::string Asset;
    // Network confirmations a crypto deposit needs before it is credited.
    std::optional<int32_t> Confirmations;

    // KindRaw|Chain|Asset, missing parts empty: identifies one rail among the offered methods.
    [[nodiscard]] std::string RailKey() const;

    [[nodiscard]] static DepositMethod FromJson(const Net::JsonValue& json);
};

// The answer to a newly opened deposit.
struct CreatedDeposit
{
    int64_t DepositId = 0;
    std::string Reference;
    // The text the deposit panel encodes as a QR code.
    std::string QrPayload;
    std::string Address;
    Platform::DateTime ExpiresAt;
    Money Amount;
    PaymentMethodKind Kind = PaymentMethodKind::Unknown;
    DepositStatus Status = DepositStatus::Unknown;
    std::string PayeeName;
    std::string Currency;
    std::string Chain;
    std::string Asset;
    std::optional<int32_t> Confirmations;

    [[nodiscard]] static CreatedDeposit FromJson(const Net::JsonValue& json);
};

// The state of one deposit.
struct DepositView
{
    int64_t DepositId = 0;
    Money Amount;
    PaymentMethodKind Kind = PaymentMethodKind::Unknown;
    DepositStatus Status = DepositStatus::Unknown;
    std::string Reference;
    std::string Address;
    std::string QrPayload;
    // The deposit's bank transfer reference (UTR) as the server holds it.
    std::string UtrReference;
    // The UTR the player submitted through the claim.
    std::string ClaimedUtr;
    std::string Currency;
    std::string Chain;
    std::string Asset;
    Platform::DateTime ExpiresAt;
    std::optional<Platform::DateTime> CreditedAt;
    Platform::DateTime CreatedAt;

    [[nodiscard]] static DepositView FromJson(const Net::JsonValue& json);
    // One view per element of the value's "deposits" array; empty when that is not an array.
    [[nodiscard]] static std::vector<DepositView> ListFromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
