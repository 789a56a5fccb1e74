#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Models/WalletKinds.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The wallet's balances and its ledger statement. Readers never fail: JSON null, a scalar or
// an array reads as a record of defaults; a list member that is not an array reads as empty.
namespace Casino::Models {

// The balance held in one currency.
struct WalletAccount
{
    std::string Currency;
    Money Balance;

    [[nodiscard]] static WalletAccount FromJson(const Net::JsonValue& json);
};

// The wallet as a whole.
struct WalletBalances
{
    Money Balance;
    // The currency of Balance.
    std::string Currency;
    // One per element of "accounts", whatever its kind.
    std::vector<WalletAccount> Accounts;

    [[nodiscard]] static WalletBalances FromJson(const Net::JsonValue& json);
};

// One statement line.
struct LedgerEntry
{
    int64_t Id = 0;
    // Signed.
    Money Amount;
    LedgerKind Kind = LedgerKind::Unknown;
    // The "kind" text as received, kept beside the parsed kind.
    std::string KindRaw;
    // What kind of object the entry refers to, as sent.
    std::string RefType;
    int64_t RefId = 0;
    std::string Currency;
    Money BalanceAfter;
    Platform::DateTime CreatedAt;

    // A zero amount is not a credit.
    [[nodiscard]] bool IsCredit() const { return Amount.IsPositive(); }

    [[nodiscard]] static LedgerEntry FromJson(const Net::JsonValue& json);
};

// One page of the ledger.
struct Statement
{
    std::string Currency;
    // In the order sent, which need not be sorted.
    std::vector<LedgerEntry> Entries;

    // The smallest entry id, the "before" cursor of the next page; none without entries.
    [[nodiscard]] std::optional<int64_t> OldestId() const;

    [[nodiscard]] static Statement FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
