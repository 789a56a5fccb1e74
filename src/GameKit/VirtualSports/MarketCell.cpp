/*
 * Shows one selection's price, win chance and bet state on a button and its labels. The caller
 * drives it through a round: OnRoundOpen resets it, OnStakePending marks a bet on its way,
 * OnStakeAccepted or OnStakeRefused answers that bet, and OnSettled shows the result. State lives
 * in the button's classes and the label texts; apart from the price's wire text, the cell
 * remembers no amounts, so each call brings the full figure to show.
 */
#include "GameKit/VirtualSports/MarketCell.h"

#include "Feel/Money/AmountTexts.h"
#include "GameKit/VirtualSports/SportText.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <cmath>
#include <utility>

namespace Casino::Games::VirtualSports {

using Platform::Decimal;

std::string SettledFigure(const Decimal& stake, const Decimal& payout, std::string_view lostSign,
                          const AmountWriter& amount)
{
    const auto write = [&amount](const Decimal& value) {
        return amount ? amount(value) : Client::Feel::AmountTexts{}.Amount(value);
    };
    // Compares with zero, while SettledClass compares with the stake: a stake of 10 that pays 4
    // reads "+" and 4 here, yet is classed as lost.
    if (payout > Decimal::Zero) return "+" + write(payout);
    return std::string(lostSign) + write(stake);
}

std::string_view SettledClass(const Decimal& stake, const Decimal& payout)
{
    return payout > stake ? MarketCell::kWonClass : MarketCell::kLostClass;
}

MarketCell::MarketCell(std::string key, Platform::Ui::Button* button, Platform::Ui::Label* stakeLabel,
                       Platform::Ui::Label* oddsLabel, Platform::Ui::Label* chanceLabel,
                       MarketCellRules rules)
    : _key(std::move(key)), _button(button), _stake(stakeLabel), _odds(oddsLabel), _chance(chanceLabel),
      _rules(std::move(rules))
{
}

void MarketCell::SetPrice(std::string_view text)
{
    SetPrice(text, std::nullopt);
}

void MarketCell::SetPrice(std::string_view text, std::optional<std::string> wire)
{
    // Stored before the label check, so PriceWire also answers for a cell without an odds label.
    _priceWire = std::move(wire);
    if (_odds == nullptr) return;
    _odds->SetText(std::string(text));
    _odds->EnableClass(kEmptyClass, text.empty());
}

void MarketCell::SetChance(std::string_view text)
{
    if (_chance != nullptr && !text.empty()) _chance->SetText(std::string(text));
}

void MarketCell::ShowPrice(const SportPrices::PriceMap& prices)
{
    const auto found = prices.find(_key);
    if (found == prices.end()) {
        // This form also drops the stored wire, so PriceWire does not go on reporting a price that
        // is no longer listed.
        SetPrice({});
        return;
    }
    SetPrice(SportText::PriceText(found->second.Multiplier), found->second.Multiplier);
    SetChance(SportText::WinChanceText(found->second.WinChance));
}

void MarketCell::SetEnabled(bool enabled)
{
    if (_button != nullptr) _button->SetEnabled(enabled);
}

void MarketCell::OnRoundOpen(std::initializer_list<std::string_view> extra)
{
    // kEmptyClass is not in this list because it sits on the odds label and follows the price, not
    // the bet.
    for (std::string_view className : {kPendingClass, kStakedClass, kWonClass, kLostClass})
        Clear(className);
    for (std::string_view className : extra)
        Clear(className);
    ShowStake({});
}

void MarketCell::OnStakePending(const Decimal& stake)
{
    // The staked class is left alone, so a cell with an accepted stake carries both classes while
    // a further bet waits for its answer.
    SetFlag(kPendingClass, true);
    ShowStake(AmountOf(stake));
}

void MarketCell::OnStakeAccepted(const Decimal& total)
{
    Clear(kPendingClass);
    SetFlag(kStakedClass, true);
    // Replaces the label's text and adds nothing up: after 5 and then 3 more are accepted, the
    // caller passes 8.
    ShowStake(AmountOf(total));
}

void MarketCell::OnStakeRefused(const Decimal& confirmed)
{
    Clear(kPendingClass);
    // A negative total cannot have been accepted: it reads as none.
    const bool holdsStake = confirmed > Decimal::Zero;
    // With 5 accepted earlier, the class stays and the label goes back from the pending amount to
    // 5; with 0, both are removed.
    SetFlag(kStakedClass, holdsStake);
    ShowStake(holdsStake ? AmountOf(confirmed) : std::string());
}

void MarketCell::OnSettled(const Decimal& stake, const Decimal& payout)
{
    // SetFlag touches one class only, so the opposite result has to be cleared first, or a second
    // settlement could leave won and lost side by side.
    Clear(kPendingClass);
    Clear(kStakedClass);
    Clear(kWonClass);
    Clear(kLostClass);
    SetFlag(SettledClass(stake, payout), true);
    ShowStake(SettledFigure(stake, payout, {}, _rules.Amount));
}

void MarketCell::Clear(std::string_view className)
{
    if (_button != nullptr) _button->RemoveClass(className);
}

void MarketCell::SetFlag(std::string_view className, bool on)
{
    if (_button != nullptr) _button->EnableClass(className, on);
}

float MarketCell::Gutter() const
{
    return _button != nullptr ? _button->Resolved().MarginRight() : 0.0f;
}

void MarketCell::SetWidth(float pixels)
{
    // NaN compares false with everything, so the sign test alone would let it through; isfinite
    // stops it.
    if (_button == nullptr || !std::isfinite(pixels) || pixels < 0.0f) return;
    _button->Style().SetWidth(Platform::Ui::Length::Px(pixels));
}

void MarketCell::ShowStake(std::string text)
{
    if (_stake != nullptr) _stake->SetText(std::move(text));
}

std::string MarketCell::AmountOf(const Decimal& value) const
{
    return _rules.Amount ? _rules.Amount(value) : Client::Feel::AmountTexts{}.Amount(value);
}

} // namespace Casino::Games::VirtualSports
