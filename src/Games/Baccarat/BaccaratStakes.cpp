/*
 * Keeps the amounts in a flat list that is searched from the front, so a bet's position survives a
 * change of amount. Removing a bet just marks its slot unused and stacks the index for the next
 * new bet, while the count follows the used slots.
 */
#include "Games/Baccarat/BaccaratStakes.h"

namespace Casino::Games::Baccarat {

using Platform::Decimal;

std::size_t BaccaratStakes::Find(BaccaratBet bet) const
{
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].Used && _slots[i].Bet == bet) return i;
    return kNone;
}

Decimal BaccaratStakes::Amount(BaccaratBet bet) const
{
    const std::size_t at = Find(bet);
    return at == kNone ? Decimal() : _slots[at].Amount;
}

Decimal BaccaratStakes::Total() const
{
    Decimal total;
    for (const Slot& slot : _slots)
        if (slot.Used) total += slot.Amount;
    return total;
}

void BaccaratStakes::Set(BaccaratBet bet, const Decimal& amount)
{
    if (const std::size_t at = Find(bet); at != kNone) {
        _slots[at].Amount = amount;
        return;
    }
    ++_count;
    if (!_free.empty()) {
        const std::size_t reused = _free.back();
        _free.pop_back();
        // With slots 0, 1 and 2 in use, removing 0 and then 1 leaves both free; the next new bet
        // takes 1, the one after it 0.
        _slots[reused] = Slot{bet, amount, true};
        return;
    }
    _slots.push_back(Slot{bet, amount, true});
}

void BaccaratStakes::Remove(BaccaratBet bet)
{
    const std::size_t at = Find(bet);
    if (at == kNone) return;
    _slots[at].Used = false;
    _free.push_back(at);
    --_count;
}

void BaccaratStakes::Clear()
{
    _slots.clear();
    // A free index kept past this point would make Set write outside the emptied list.
    _free.clear();
    _count = 0;
}

std::vector<std::pair<BaccaratBet, Decimal>> BaccaratStakes::Entries() const
{
    std::vector<std::pair<BaccaratBet, Decimal>> entries;
    entries.reserve(_count);
    for (const Slot& slot : _slots)
        if (slot.Used) entries.emplace_back(slot.Bet, slot.Amount);
    return entries;
}

} // namespace Casino::Games::Baccarat
