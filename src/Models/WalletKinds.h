#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The enumerations of the wallet records and their wire-text mappers. Parsing is exact and
// case-sensitive; any other text, or none, gives Unknown.
namespace Casino::Models {

// The rail of a deposit method.
enum class PaymentMethodKind : int32_t
{
    Unknown = 0,
    Upi = 1,
    Bank = 2,
    Crypto = 3,
    Wallet = 4,
};

enum class DepositStatus : int32_t
{
    Unknown = 0,
    Pending = 1,
    Confirmed = 2,
    Credited = 3,
    Failed = 4,
    Expired = 5,
};

enum class WithdrawalStatus : int32_t
{
    Unknown = 0,
    Requested = 1,
    Approved = 2,
    Paid = 3,
    Rejected = 4,
};

// The cause of a ledger entry.
enum class LedgerKind : int32_t
{
    Unknown = 0,
    Bet = 1,
    Win = 2,
    Refund = 3,
    Deposit = 4,
    Withdrawal = 5,
    Adjustment = 6,
    Bonus = 7,
};

// "upi", "bank", "crypto", "wallet": the one wallet value that requests carry.
class PaymentMethodKinds
{
public:
    static constexpr std::string_view NotAKindMessage = "Not a payment method kind.";

    [[nodiscard]] static PaymentMethodKind Parse(std::optional<std::string_view> text);
    // Throws Platform::ArgumentOutOfRangeException (parameter "kind", NotAKindMessage, the value)
    // for Unknown and every value outside the table.
    [[nodiscard]] static std::string ToWire(PaymentMethodKind kind);
};

// One mapper serves both statuses; statuses are never written.
class PaymentStatuses
{
public:
    [[nodiscard]] static DepositStatus ParseDeposit(std::optional<std::string_view> text);
    [[nodiscard]] static WithdrawalStatus ParseWithdrawal(std::optional<std::string_view> text);
};

// Ledger kinds are never written.
class LedgerKinds
{
public:
    [[nodiscard]] static LedgerKind Parse(std::optional<std::string_view> text);
};

} // namespace Casino::Models
