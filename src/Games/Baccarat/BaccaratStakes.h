#pragma once

#include "Games/Baccarat/BaccaratRecords.h"
#include "Platform/Core/Decimal.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Casino::Games::Baccarat {

// The amounts on the table's spots, kept in the order the confirmation sends them: the order in
// which spots entered since the map was last emptied, except that a spot entering after a removal
// takes the slot of the most recently removed one. An entry is removed rather than kept at 0.
class BaccaratStakes
{
public:
    [[nodiscard]] bool Empty() const { return _count == 0; }
    [[nodiscard]] std::size_t Count() const { return _count; }
    [[nodiscard]] bool Has(BaccaratBet bet) const { return Find(bet) != kNone; }
    // The bet's amount, 0 when absent.
    [[nodiscard]] Platform::Decimal Amount(BaccaratBet bet) const;
    [[nodiscard]] Platform::Decimal Total() const;
    // Sets the amount in place, or enters the bet (reusing the latest freed slot first).
    void Set(BaccaratBet bet, const Platform::Decimal& amount);
    void Add(BaccaratBet bet, const Platform::Decimal& amount) { Set(bet, Amount(bet) + amount); }
    void Remove(BaccaratBet bet);
    void Clear();
    // The entries in sending order.
    [[nodiscard]] std::vector<std::pair<BaccaratBet, Platform::Decimal>> Entries() const;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct Slot
    {
        BaccaratBet Bet = BaccaratBet::Player;
        Platform::Decimal Amount;
        bool Used = false;
    };

    [[nodiscard]] std::size_t Find(BaccaratBet bet) const;

    std::vector<Slot> _slots;
    // Freed slots, the most recently freed last.
    std::vector<std::size_t> _free;
    std::size_t _count = 0;
};

} // namespace Casino::Games::Baccarat
