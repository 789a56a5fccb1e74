/*
 * Reads the wallet's balances and ledger pages from JSON, building each list with the reader of
 * its element type. A statement also derives from its entries the id at which the next page
 * starts.
 */
#include "Models/WalletRecords.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

WalletAccount WalletAccount::FromJson(const Net::JsonValue& json)
{
    WalletAccount account;
    account.Currency = Reading::Text(json["currency"]);
    account.Balance = Money::FromJson(json["balance"]);
    return account;
}

WalletBalances WalletBalances::FromJson(const Net::JsonValue& json)
{
    WalletBalances wallet;
    wallet.Accounts = Reading::List<WalletAccount>(json["accounts"], &WalletAccount::FromJson);
    wallet.Balance = Money::FromJson(json["balance"]);
    wallet.Currency = Reading::Text(json["currency"]);
    return wallet;
}

LedgerEntry LedgerEntry::FromJson(const Net::JsonValue& json)
{
    LedgerEntry entry;
    entry.Id = json["id"].AsLong(0);
    entry.Amount = Money::FromJson(json["amount"]);
    // Read once, since both the parsed kind and the raw text come from it: "gift" gives Unknown
    // with KindRaw "gift", and a missing text gives Unknown with an empty KindRaw.
    const std::optional<std::string> kind = json["kind"].AsString();
    entry.Kind = LedgerKinds::Parse(kind);
    entry.KindRaw = kind.value_or(std::string{});
    entry.RefType = Reading::Text(json["refType"]);
    entry.RefId = json["refId"].AsLong(0);
    entry.Currency = Reading::Text(json["currency"]);
    entry.BalanceAfter = Money::FromJson(json["balanceAfter"]);
    entry.CreatedAt = Reading::Time(json["createdAt"]);
    return entry;
}

std::optional<int64_t> Statement::OldestId() const
{
    if (Entries.empty()) return std::nullopt;
    // Starting from the first entry relies on the empty check above. The whole list is scanned
    // because its order is not guaranteed: ids 12, 9, 15 give 9.
    int64_t oldest = Entries.front().Id;
    for (const LedgerEntry& entry : Entries) {
        if (entry.Id < oldest) oldest = entry.Id;
    }
    return oldest;
}

Statement Statement::FromJson(const Net::JsonValue& json)
{
    Statement statement;
    statement.Entries = Reading::List<LedgerEntry>(json["entries"], &LedgerEntry::FromJson);
    statement.Currency = Reading::Text(json["currency"]);
    return statement;
}

} // namespace Casino::Models
