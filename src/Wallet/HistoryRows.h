#pragma once

#include "Platform/Core/DateTime.h"
#include "Wallet/WalletGlyph.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {
struct DepositView;
struct LedgerEntry;
struct WithdrawalView;
} // namespace Casino::Models

namespace Casino::Wallet {

// The three lists of the History panel.
enum class HistoryTab : int32_t
{
    Deposits = 0,
    Withdrawals = 1,
    Statement = 2,
};

// What one listed record shows, before it becomes elements.
struct HistoryRow
{
    WalletGlyph Glyph = WalletGlyph::None;
    std::string StateClass;
    std::string Title;
    std::string Subtitle;
    std::string Amount;
    std::string AmountClass;
    Platform::DateTime When;
    int64_t Id = 0;

    [[nodiscard]] static HistoryRow Of(const Models::DepositView& deposit);
    [[nodiscard]] static HistoryRow Of(const Models::WithdrawalView& withdrawal);
    // statementCurrency stands in for an entry that names none.
    [[nodiscard]] static HistoryRow Of(const Models::LedgerEntry& entry, std::string_view statementCurrency);
};

// The oldest record id a list has loaded: the "before" of its next older page. Ids only ever
// lower it, so a page that repeats or overlaps newer rows never moves it back up.
class HistoryCursor
{
public:
    [[nodiscard]] const std::optional<int64_t>& Before() const { return _before; }
    void Merge(int64_t id);
    // The smallest id of a page; none (an empty page) leaves the cursor where it was.
    void Merge(std::optional<int64_t> oldest);
    void Reset() { _before.reset(); }

private:
    std::optional<int64_t> _before;
};

// The empty state's texts of a tab.
[[nodiscard]] std::string_view EmptyTitle(HistoryTab tab);
[[nodiscard]] std::string_view EmptyBody(HistoryTab tab);

} // namespace Casino::Wallet
