/*
 * Turns deposits, payouts and ledger entries into one common row of finished text, style classes,
 * time and id, so the list can draw them all the same way. For deposits and payouts the Id also
 * drives paging: the lowest one of a page goes into a HistoryCursor, which bounds the next
 * request. The wording for an empty list is chosen here by tab.
 */
#include "Wallet/HistoryRows.h"

#include "Models/DepositRecords.h"
#include "Models/WalletRecords.h"
#include "Models/WithdrawalRecords.h"
#include "Wallet/WalletFormat.h"

#include <algorithm>

namespace Casino::Wallet {

namespace {

constexpr std::string_view kCredit = "is-credit";
constexpr std::string_view kDebit = "is-debit";
constexpr std::string_view kMinus = "\u2212";

// The result is a view into the argument, so the string passed in must outlive it. An empty
// currency becomes nullopt, not an empty code.
std::optional<std::string_view> CodeOf(std::string_view currency)
{
    if (currency.empty()) return std::nullopt;
    return currency;
}

} // namespace

HistoryRow HistoryRow::Of(const Models::DepositView& deposit)
{
    // Decides glyph, sign and colour class together: a deposit in any other status shows a clock
    // and its amount with no plus.
    const bool credited = deposit.Status == Models::DepositStatus::Credited;
    const std::string amount = WalletFormat::Amount(deposit.Amount, CodeOf(deposit.Currency));
    HistoryRow row;
    row.Glyph = credited ? WalletGlyph::Check : WalletGlyph::Clock;
    row.StateClass = WalletFormat::StatusModifier(deposit.Status);
    row.Title = WalletFormat::KindLabel(deposit.Kind) + " deposit";
    row.Subtitle = WalletFormat::StatusLabel(deposit.Status) + " \u00B7 " + deposit.Reference;
    row.Amount = credited ? "+" + amount : amount;
    row.AmountClass = credited ? std::string(kCredit) : std::string();
    row.When = deposit.CreatedAt;
    row.Id = deposit.DepositId;
    return row;
}

HistoryRow HistoryRow::Of(const Models::WithdrawalView& withdrawal)
{
    // A rejected payout's money came back.
    const bool returned = withdrawal.Status == Models::WithdrawalStatus::Rejected;
    const std::string amount = WalletFormat::Amount(withdrawal.Amount, CodeOf(withdrawal.Currency));
    HistoryRow row;
    row.Glyph = withdrawal.Status == Models::WithdrawalStatus::Paid ? WalletGlyph::Check : WalletGlyph::Clock;
    row.StateClass = WalletFormat::StatusModifier(withdrawal.Status);
    row.Title = "Payout to " + WalletFormat::DestinationLabel(withdrawal.Destination.get());
    row.Subtitle = WalletFormat::StatusLabel(withdrawal.Status);
    // A rejected payout of 20 gets a plus and the credit class; one in any other status gets a
    // minus and the debit class.
    row.Amount = (returned ? std::string("+") : std::string(kMinus)) + amount;
    row.AmountClass = std::string(returned ? kCredit : kDebit);
    row.When = withdrawal.CreatedAt;
    row.Id = withdrawal.WithdrawalId;
    return row;
}

HistoryRow HistoryRow::Of(const Models::LedgerEntry& entry, std::string_view statementCurrency)
{
    const bool credit = entry.IsCredit();
    // The entry's own currency wins; the statement's fills in when it is empty, so an entry with
    // none on a EUR statement is formatted as EUR.
    const std::optional<std::string_view> code =
        CodeOf(!entry.Currency.empty() ? entry.Currency : statementCurrency);
    HistoryRow row;
    row.Glyph = credit ? WalletGlyph::In : WalletGlyph::Out;
    row.StateClass = credit ? "is-good" : "is-dead";
    row.Title = WalletFormat::LedgerLabel(&entry);
    row.Subtitle = "Balance " + WalletFormat::Amount(entry.BalanceAfter, code);
    // No sign is put in front here, unlike the other two rows; Signed gets the raw amount.
    row.Amount = WalletFormat::Signed(entry.Amount, code);
    row.AmountClass = std::string(credit ? kCredit : kDebit);
    row.When = entry.CreatedAt;
    row.Id = entry.Id;
    return row;
}

// Moves down but not up: holding 84, merging 61 gives 61, while merging 90 leaves 84. Starting
// over needs a reset first, as in HistoryFlow::Reload.
void HistoryCursor::Merge(int64_t id)
{
    _before = _before ? std::min(*_before, id) : id;
}

// An empty page has no oldest id and leaves the cursor where it was.
void HistoryCursor::Merge(std::optional<int64_t> oldest)
{
    if (oldest) Merge(*oldest);
}

// The returned views point at string literals, so they stay valid for the whole run.
std::string_view EmptyTitle(HistoryTab tab)
{
    switch (tab) {
    case HistoryTab::Withdrawals:
        return "No payouts yet";
    case HistoryTab::Statement:
        return "Nothing on your statement yet";
    case HistoryTab::Deposits:
    default:
        return "No deposits yet";
    }
}

std::string_view EmptyBody(HistoryTab tab)
{
    switch (tab) {
    case HistoryTab::Withdrawals:
        return "Every payout you request shows here, including ones still being reviewed.";
    case HistoryTab::Statement:
        return "Every bet, win, deposit and payout appears here, with your balance after each one.";
    case HistoryTab::Deposits:
    default:
        return "Every deposit you make shows here, with its real status.";
    }
}

} // namespace Casino::Wallet
