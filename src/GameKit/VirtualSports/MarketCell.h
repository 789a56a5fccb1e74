#pragma once

#include "GameKit/VirtualSports/SportPrices.h"
#include "Platform/Core/Decimal.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Button;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::VirtualSports {

// How a sport writes an amount on its cells and slips (cricket its culture's money text, kabaddi
// and football the kit's demo-aware one).
using AmountWriter = std::function<std::string(const Platform::Decimal&)>;

struct MarketCellRules
{
    // Empty: the kit's real-money text in the default currency.
    AmountWriter Amount;
};

// The settled bet's figure every cell and slip row shows: "+" and the payout when anything came
// back, else lostSign and the stake (a cell passes no sign, a slip row U+2212).
[[nodiscard]] std::string SettledFigure(const Platform::Decimal& stake, const Platform::Decimal& payout,
                                        std::string_view lostSign, const AmountWriter& amount);
// "is-won" when the payout is above the stake, else "is-lost": a refund of the stake is no win.
[[nodiscard]] std::string_view SettledClass(const Platform::Decimal& stake, const Platform::Decimal& payout);

// One selection of a sport's board: its button with a price, a chance and a stake label, and its
// bet state through the round shown as classes on the button (pending, staked, won, lost). The
// cell never decides anything about a bet: the screen calls it as a round opens, as a bet is sent,
// answered or settled. Every element may be missing; its part is then skipped. UI thread.
class MarketCell
{
public:
    static constexpr std::string_view kPendingClass = "is-pending";
    static constexpr std::string_view kStakedClass = "is-staked";
    static constexpr std::string_view kWonClass = "is-won";
    static constexpr std::string_view kLostClass = "is-lost";
    static constexpr std::string_view kEmptyClass = "is-empty";

    // Keeps the references; adds no class and writes no text.
    MarketCell(std::string key, Platform::Ui::Button* button, Platform::Ui::Label* stakeLabel,
               Platform::Ui::Label* oddsLabel, Platform::Ui::Label* chanceLabel, MarketCellRules rules = {});

    [[nodiscard]] const std::string& Key() const { return _key; }
    [[nodiscard]] Platform::Ui::Button* Button() const { return _button; }
    // The published multiplier's wire text the last SetPrice kept (kabaddi's pays line), or none.
    [[nodiscard]] const std::optional<std::string>& PriceWire() const { return _priceWire; }

    // The odds label shows the text; "is-empty" on it exactly when the text is empty. The
    // one-argument form keeps no wire.
    void SetPrice(std::string_view text);
    void SetPrice(std::string_view text, std::optional<std::string> wire);
    // An empty text leaves the chance shown (a published chance outlives a list without one).
    void SetChance(std::string_view text);
    // The published price of this cell's key, as every sport shows it: the multiplier with two
    // decimals and "×" (kept as the wire), the win chance as a percentage when one was published.
    // Without a price for the key the odds are emptied; the chance label keeps what it showed.
    void ShowPrice(const SportPrices::PriceMap& prices);
    void SetEnabled(bool enabled);

    // A new round: drops the bet classes and the sport's extra ones, blanks the stake label. The
    // price and the chance stay.
    void OnRoundOpen(std::initializer_list<std::string_view> extra = {});
    void OnStakePending(const Platform::Decimal& stake);
    // The selection's accepted total this round.
    void OnStakeAccepted(const Platform::Decimal& total);
    // The total accepted before the refused bet: none (zero) blanks the cell, else it shows again.
    void OnStakeRefused(const Platform::Decimal& confirmed);
    void OnSettled(const Platform::Decimal& stake, const Platform::Decimal& payout);

    void Clear(std::string_view className);
    // The sport's own marks ("is-picked", "is-highlit", "is-selected").
    void SetFlag(std::string_view className, bool on);

    // The button's resolved right margin in pixels; 0 without a button.
    [[nodiscard]] float Gutter() const;
    // Fixes the button's width (a width that is not a finite, non-negative number is ignored).
    void SetWidth(float pixels);

private:
    void ShowStake(std::string text);
    [[nodiscard]] std::string AmountOf(const Platform::Decimal& value) const;

    std::string _key;
    Platform::Ui::Button* _button = nullptr;
    Platform::Ui::Label* _stake = nullptr;
    Platform::Ui::Label* _odds = nullptr;
    Platform::Ui::Label* _chance = nullptr;
    MarketCellRules _rules;
    std::optional<std::string> _priceWire;
};

} // namespace Casino::Games::VirtualSports
