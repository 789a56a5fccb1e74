/*
 * Keeps the rows of a race's placed bets from sending to settlement. Add creates a row and returns
 * a key; Accept ties that key to a bet id, after which Settle can find the row, while Refuse drops
 * it. _rows holds the elements by key and _byBet leads from bet id to key, so an entry in _byBet
 * relies on its row still being in _rows. Being shown is separate from being known: a row pushed
 * off the slip stays in both maps.
 */
#include "GameKit/Racing/Track/RaceSlip.h"

#include "Feel/Money/AmountTexts.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Games::Racing {

using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

RaceSlip::RaceSlip(Element* root, RaceSlipRules rules) : _rules(std::move(rules))
{
    // Without a root both pointers stay null; rows are then still tracked and settled, but Shown
    // gives 0.
    if (root == nullptr) return;
    // A scrolling slip holds its rows in its content container: count and trim there.
    if (Element* slip = root->Q<Element>(kSlipName)) _slip = slip->ContentContainer();
    _empty = root->Q<Element>(kEmptyName);
}

std::string RaceSlip::AmountText(const Decimal& value) const
{
    return _rules.Amount ? _rules.Amount(value) : Client::Feel::AmountTexts::Process().Amount(value);
}

std::string RaceSlip::ClassOf(std::string_view part) const
{
    return _rules.Prefix + "__slip-" + std::string(part);
}

void RaceSlip::ShowEmpty(bool shown)
{
    if (_empty == nullptr) return;
    _empty->Style().SetDisplay(shown ? Platform::Ui::Display::Flex : Platform::Ui::Display::None);
}

RaceSlip::RowKey RaceSlip::Add(std::string_view label, std::string_view chanceLine, const Decimal& stake)
{
    auto root = std::make_shared<Element>();
    root->AddClass(ClassOf("row"));
    root->AddClass(kPending);
    root->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    auto left = std::make_shared<Element>();
    left->AddClass(ClassOf("left"));
    auto name = std::make_shared<Label>(std::string(label));
    name->AddClass(ClassOf("name"));
    auto chance = std::make_shared<Label>(std::string(chanceLine));
    chance->AddClass(ClassOf("chance"));
    left->Add(std::move(name));
    left->Add(std::move(chance));
    auto amount = std::make_shared<Label>(AmountText(stake));
    amount->AddClass(ClassOf("amount"));
    amount->AddClass("t-num");
    // Taken before the move below empties amount, so that Settle can rewrite the text later.
    Label* amountLabel = amount.get();
    root->Add(std::move(left));
    root->Add(std::move(amount));

    ShowEmpty(false);
    if (_slip != nullptr) {
        // Passes a copy of the pointer, because the map entry below needs the row too.
        _slip->Insert(0, root);
        // Trims only what is displayed; the row's entry in _rows is left so its bet can still
        // settle.
        while (_slip->ChildCount() > _rules.SlipMax)
            _slip->RemoveAt(_slip->ChildCount() - 1);
    }
    // Keys start at 1 and Clear does not reset them, so a late Accept or Refuse for an earlier
    // race finds no row instead of hitting a new one.
    const RowKey key = ++_nextKey;
    _rows.emplace(key, Row{std::move(root), amountLabel, 0});
    return key;
}

void RaceSlip::Accept(RowKey row, int64_t betId)
{
    const auto found = _rows.find(row);
    if (found == _rows.end()) return;
    Element& element = *found->second.Root;
    element.RemoveClass(kPending);
    element.AddClass(kStaked);
    found->second.BetId = betId;
    _byBet[betId] = row;
}

void RaceSlip::Refuse(RowKey row)
{
    const auto found = _rows.find(row);
    if (found == _rows.end()) return;
    // A BetId of 0 marks a row not yet accepted, which has no entry in _byBet to drop.
    if (found->second.BetId != 0) _byBet.erase(found->second.BetId);
    found->second.Root->RemoveFromHierarchy();
    _rows.erase(found);
    // Counted after the row is gone, so refusing the last visible one brings the empty note back.
    if (Shown() == 0) ShowEmpty(true);
}

bool RaceSlip::Settle(int64_t betId, const RaceSlipResult& result)
{
    const auto key = _byBet.find(betId);
    if (key == _byBet.end()) return false;
    // The lookup relies on Refuse and Clear dropping a bet id together with its row.
    const Row& row = _rows.at(key->second);
    // Stake 10 with payout 10 is lost under PayoutAboveStake, but under BetFlag the flag alone
    // decides.
    const bool won = _rules.Won == RaceSlipRules::WonBy::BetFlag ? result.Won : result.Payout > result.Stake;
    row.Root->RemoveClass(kPending);
    row.Root->RemoveClass(kStaked);
    // Taking off the opposite class lets a second settlement of the same bet change its outcome.
    row.Root->RemoveClass(won ? kLost : kWon);
    row.Root->AddClass(won ? kWon : kLost);
    if (row.Amount != nullptr) {
        // The text follows the payout, not the won state: a returned stake of 10 shows a plus and
        // "1.00×" even on a row classed as lost.
        if (result.Payout > Decimal(0))
            row.Amount->SetText("+" + AmountText(result.Payout) + "  \u00B7  " +
                                result.Multiplier.ToString("0.00") + "\u00D7");
        else
            row.Amount->SetText("\u2212" + AmountText(result.Stake));
    }
    return true;
}

void RaceSlip::Clear()
{
    // Rows leave the element before the maps are emptied, since the map is what leads to them;
    // rows already pushed off have another parent or none and are passed over.
    if (_slip != nullptr)
        for (auto& [key, row] : _rows)
            if (row.Root->Parent() == _slip) _slip->Remove(*row.Root);
    _rows.clear();
    _byBet.clear();
    ShowEmpty(true);
}

std::size_t RaceSlip::Shown() const
{
    std::size_t shown = 0;
    if (_slip == nullptr) return shown;
    // Counts this slip's own rows by parent, so other children of the element are not included.
    for (const auto& [key, row] : _rows)
        if (row.Root->Parent() == _slip) ++shown;
    return shown;
}

Element* RaceSlip::RowOf(int64_t betId) const
{
    const auto key = _byBet.find(betId);
    // The pointer is borrowed from the row; Refuse or Clear releases the slip's hold on it, so it
    // should not be kept.
    return key == _byBet.end() ? nullptr : _rows.at(key->second).Root.get();
}

} // namespace Casino::Games::Racing
