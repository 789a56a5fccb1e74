/*
 * Turns the stages of a bet into classes on a button and text on a label. A stake goes from
 * pending to staked or back, settlement replaces both with won or lost, and round open clears
 * everything. The landed mark is set on its own and stays through settlement.
 */
#include "GameKit/GameShows/ShowCell.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <utility>

namespace Casino::Games::GameShows {

ShowCell::ShowCell(std::string key, Platform::Ui::Button* button, Platform::Ui::Label* stake, AmountText text)
    : _key(std::move(key)), _button(button), _stake(stake), _text(std::move(text))
{
}

void ShowCell::OnRoundOpen()
{
    if (_button != nullptr)
        for (const std::string_view each : {kPending, kStaked, kWon, kLost, kLanded})
            _button->RemoveClass(each);
    if (_stake != nullptr) _stake->SetText("");
}

void ShowCell::OnStakePending(const Models::Money& stake)
{
    if (_button != nullptr) _button->AddClass(kPending);
    if (_stake != nullptr) _stake->SetText(_text(stake));
}

void ShowCell::OnStakeAccepted(const Models::Money& total)
{
    if (_button != nullptr) {
        _button->RemoveClass(kPending);
        _button->AddClass(kStaked);
    }
    if (_stake != nullptr) _stake->SetText(_text(total));
}

// With 5 accepted and 10 more refused, the label returns to 5 and the staked mark stays; with
// nothing accepted, both go.
void ShowCell::OnStakeRefused(const Models::Money& confirmed)
{
    if (_button != nullptr) _button->RemoveClass(kPending);
    if (confirmed.IsZero()) {
        if (_button != nullptr) _button->RemoveClass(kStaked);
        if (_stake != nullptr) _stake->SetText("");
        return;
    }
    if (_stake != nullptr) _stake->SetText(_text(confirmed));
}

void ShowCell::OnSettled(const Models::SettledBet& bet)
{
    if (_button != nullptr) {
        _button->RemoveClass(kPending);
        _button->RemoveClass(kStaked);
        // Look and text are chosen apart: a stake of 10 paying 4 is marked lost yet reads "+4",
        // while a payout of 0 shows the stake, 10.
        _button->AddClass(bet.Payout > bet.Stake ? kWon : kLost);
    }
    if (_stake != nullptr)
        _stake->SetText(bet.Payout.IsPositive() ? "+" + _text(bet.Payout) : _text(bet.Stake));
}

void ShowCell::SetLanded(bool landed)
{
    if (_button != nullptr) _button->EnableClass(kLanded, landed);
}

} // namespace Casino::Games::GameShows
