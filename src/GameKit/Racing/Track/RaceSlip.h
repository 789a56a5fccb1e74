#pragma once

#include "Platform/Core/Decimal.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::Racing {

// How one race screen's slip differs: its class prefix, which settled bets it calls won and how
// it writes an amount.
struct RaceSlipRules
{
    enum class WonBy
    {
        // The settlement's own won flag.
        BetFlag,
        // A payout above the stake (a bet that paid back its stake reads as lost).
        PayoutAboveStake,
    };
    // "hr" gives "hr__slip-row", "hr__slip-left", "hr__slip-name", "hr__slip-chance", "hr__slip-amount".
    std::string Prefix;
    WonBy Won = WonBy::BetFlag;
    // The screen's amount text (null: the process's amount text).
    std::function<std::string(const Platform::Decimal&)> Amount;
    // Rows kept in "slip"; older ones leave the element but still settle.
    std::size_t SlipMax = 12;
};

// One settled bet as the slip shows it.
struct RaceSlipResult
{
    Platform::Decimal Stake;
    Platform::Decimal Payout;
    Platform::Decimal Multiplier;
    bool Won = false;
};

// The placed bets of one race, newest on top of "slip", with "slip-empty" shown while it has no
// rows. A row goes "is-pending" (sent) -> "is-staked" (accepted, mapped to its bet id) ->
// "is-won" or "is-lost" (settled); a refused row leaves the slip. UI thread.
class RaceSlip
{
public:
    using RowKey = uint64_t;

    static constexpr std::string_view kSlipName = "slip";
    static constexpr std::string_view kEmptyName = "slip-empty";
    static constexpr std::string_view kPending = "is-pending";
    static constexpr std::string_view kStaked = "is-staked";
    static constexpr std::string_view kWon = "is-won";
    static constexpr std::string_view kLost = "is-lost";

    // Binds "slip" and "slip-empty" under root (either may be missing).
    RaceSlip(Platform::Ui::Element* root, RaceSlipRules rules);

    // A pending row on top: the label, the chance line and the stake's amount. While "slip" holds
    // more than SlipMax rows the bottom one leaves it (its bet still settles).
    RowKey Add(std::string_view label, std::string_view chanceLine, const Platform::Decimal& stake);
    // The row's bet was taken: "is-staked", found by betId from now on.
    void Accept(RowKey row, int64_t betId);
    // The row's bet was refused: the row leaves the slip and is forgotten.
    void Refuse(RowKey row);
    // The bet's settled state on its row: "is-won"/"is-lost" by the rules; "+" payout "  ·  "
    // multiplier "0.00" "×" when the payout is positive, else "−" and the stake. False when no
    // accepted row has that bet.
    bool Settle(int64_t betId, const RaceSlipResult& result);
    // A new race: every row gone, "slip-empty" shown.
    void Clear();

    // Rows in "slip" now, and accepted bets the slip still knows (pushed-off ones included).
    [[nodiscard]] std::size_t Shown() const;
    [[nodiscard]] std::size_t Accepted() const { return _byBet.size(); }
    // The row element of an accepted bet, or null.
    [[nodiscard]] Platform::Ui::Element* RowOf(int64_t betId) const;

private:
    struct Row
    {
        std::shared_ptr<Platform::Ui::Element> Root;
        Platform::Ui::Label* Amount = nullptr;
        int64_t BetId = 0;
    };
    [[nodiscard]] std::string AmountText(const Platform::Decimal& value) const;
    [[nodiscard]] std::string ClassOf(std::string_view part) const;
    void ShowEmpty(bool shown);

    RaceSlipRules _rules;
    Platform::Ui::Element* _slip = nullptr;
    Platform::Ui::Element* _empty = nullptr;
    RowKey _nextKey = 0;
    std::unordered_map<RowKey, Row> _rows;
    std::unordered_map<int64_t, RowKey> _byBet;
};

} // namespace Casino::Games::Racing
