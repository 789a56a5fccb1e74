/*
 * Maps the wire texts of the wallet's enumerations to their members through one constant table
 * each. Reading goes through the shared look-up and falls back to Unknown, so an unfamiliar text
 * does not fail a record. Writing exists only for payment methods and throws for a member without
 * a row, since there is no text to send.
 */
#include "Models/WalletKinds.h"

#include "Models/WireNames.h"
#include "Platform/Core/ArgumentException.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Casino::Models {

namespace {

// Serves both directions, so changing a text here changes both what is accepted and what is sent.
constexpr std::array<WireName<PaymentMethodKind>, 4> kMethodNames = {{
    {"upi", PaymentMethodKind::Upi},
    {"bank", PaymentMethodKind::Bank},
    {"crypto", PaymentMethodKind::Crypto},
    {"wallet", PaymentMethodKind::Wallet},
}};

constexpr std::array<WireName<DepositStatus>, 5> kDepositNames = {{
    {"pending", DepositStatus::Pending},
    {"confirmed", DepositStatus::Confirmed},
    {"credited", DepositStatus::Credited},
    {"failed", DepositStatus::Failed},
    {"expired", DepositStatus::Expired},
}};

constexpr std::array<WireName<WithdrawalStatus>, 4> kWithdrawalNames = {{
    {"requested", WithdrawalStatus::Requested},
    {"approved", WithdrawalStatus::Approved},
    {"paid", WithdrawalStatus::Paid},
    {"rejected", WithdrawalStatus::Rejected},
}};

// A text with no row here gives Unknown, though the ledger entry still keeps it in KindRaw.
constexpr std::array<WireName<LedgerKind>, 7> kLedgerNames = {{
    {"bet", LedgerKind::Bet},
    {"win", LedgerKind::Win},
    {"refund", LedgerKind::Refund},
    {"deposit", LedgerKind::Deposit},
    {"withdrawal", LedgerKind::Withdrawal},
    {"adjustment", LedgerKind::Adjustment},
    {"bonus", LedgerKind::Bonus},
}};

} // namespace

PaymentMethodKind PaymentMethodKinds::Parse(std::optional<std::string_view> text)
{
    return WireNames::Parse(text, kMethodNames);
}

std::string PaymentMethodKinds::ToWire(PaymentMethodKind kind)
{
    const std::optional<std::string_view> text = WireNames::TextOf(kind, kMethodNames);
    // Unknown has no row in the table, so it lands here along with values cast from outside the
    // enumeration; 9, for example, is reported as "9".
    if (!text) {
        // The value as .NET would show it: the member's name where it has one.
        const std::string value =
            kind == PaymentMethodKind::Unknown ? "Unknown" : std::to_string(static_cast<int>(kind));
        throw Platform::ArgumentOutOfRangeException("kind", value, NotAKindMessage);
    }
    return std::string(*text);
}

DepositStatus PaymentStatuses::ParseDeposit(std::optional<std::string_view> text)
{
    return WireNames::Parse(text, kDepositNames);
}

WithdrawalStatus PaymentStatuses::ParseWithdrawal(std::optional<std::string_view> text)
{
    return WireNames::Parse(text, kWithdrawalNames);
}

LedgerKind LedgerKinds::Parse(std::optional<std::string_view> text)
{
    return WireNames::Parse(text, kLedgerNames);
}

} // namespace Casino::Models
