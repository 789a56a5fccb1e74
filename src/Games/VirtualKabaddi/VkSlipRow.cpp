/*
 * Builds one slip row as a button holding two labels, a name that stays fixed and a figure that
 * changes. The constructor writes the accepted stake through SetStake, later stakes go the same
 * way, and OnSettled replaces the figure and marks the row won or lost.
 */
#include "Games/VirtualKabaddi/VkSlipRow.h"

#include "Games/VirtualKabaddi/VkBoard.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <utility>

namespace Casino::Games::VirtualKabaddi {

using Platform::Ui::Button;
using Platform::Ui::Label;

namespace {

std::shared_ptr<Label> RowLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    for (std::string_view cls : classes)
        label->AddClass(cls);
    label->SetText(std::move(text));
    // The row takes the tap, whichever label the finger lands on.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

} // namespace

VkSlipRow::VkSlipRow(const VkBet& bet, const Platform::Decimal& stake, VirtualSports::AmountWriter amount,
                     std::function<void()> onTap)
    : _root(std::make_shared<Button>()), _amount(std::move(amount))
{
    _root->AddClass(kRowClass);
    _root->Add(RowLabel(bet.Label(), {kNameClass}));
    auto stakeLabel = RowLabel("", {kStakeClass, "t-num"});
    // The button owns the label, and this raw pointer borrows it; it is taken before the move
    // empties stakeLabel.
    _stake = stakeLabel.get();
    _root->Add(std::move(stakeLabel));
    if (onTap) _tap = _root->Clicked.Subscribe([tap = std::move(onTap)] { tap(); });
    // Needs both _stake and _amount, so it follows the label's creation.
    SetStake(stake);
}

std::string VkSlipRow::StakeText() const
{
    return _stake->Text();
}

void VkSlipRow::SetStake(const Platform::Decimal& stake)
{
    _stake->SetText(_amount(stake));
}

void VkSlipRow::OnSettled(const Platform::Decimal& stake, const Platform::Decimal& payout)
{
    // Both marks go first, so settling a row twice leaves just the latest one.
    _root->RemoveClass(VirtualSports::MarketCell::kWonClass);
    _root->RemoveClass(VirtualSports::MarketCell::kLostClass);
    _root->AddClass(VirtualSports::SettledClass(stake, payout));
    _stake->SetText(VirtualSports::SettledFigure(stake, payout, kLostSign, _amount));
}

} // namespace Casino::Games::VirtualKabaddi
