#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Models/WalletKinds.h"
#include "Models/WithdrawalDestination.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The withdrawal records read from replies. Readers never fail: JSON null, a scalar or an
// array reads as a record of defaults.
namespace Casino::Models {

// The answer to a withdrawal request.
struct RequestedWithdrawal
{
    int64_t WithdrawalId = 0;
    WithdrawalStatus Status = WithdrawalStatus::Unknown;
    std::string Currency;
    Money Amount;
    Money Fee;
    Money NetAmount;
    // The wallet balance after the request; the wallet adopts it as the new balance.
    Money Balance;

    [[nodiscard]] static RequestedWithdrawal FromJson(const Net::JsonValue& json);
};

// The state of one withdrawal.
struct WithdrawalView
{
    int64_t WithdrawalId = 0;
    std::string Currency;
    std::string Region;
    Money Amount;
    Money Fee;
    Money NetAmount;
    WithdrawalStatus Status = WithdrawalStatus::Unknown;
    // None when absent or of a kind the client does not know.
    std::shared_ptr<const WithdrawalDestination> Destination;
    std::string ReviewNote;
    std::optional<Platform::DateTime> PaidAt;
    Platform::DateTime CreatedAt;

    [[nodiscard]] static WithdrawalView FromJson(const Net::JsonValue& json);
    // One view per element of the value's "withdrawals" array; empty when that is not an array.
    [[nodiscard]] static std::vector<WithdrawalView> ListFromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
