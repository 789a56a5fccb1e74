#pragma once

#include "Games/CardFinding/CardFindingResult.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace Casino::Games::CardFinding {

enum class LandingHeat : int32_t
{
    None = 0,
    Warm = 1,
    Hot = 2,
};

// What the Card Finding screen remembers of the bets settled while its layer is open: the last
// results (newest first), where the prize landed per board size, and the multiplier last paid per
// board size and number of named cards. Nothing is stored; failed and voided bets are never
// remembered (a void neither won nor lost). Plain value; main thread.
class CardFindingMemory
{
public:
    static constexpr std::size_t kRailCapacity = 20;

    // Two named cards on the 5-card board are 5002.
    [[nodiscard]] static constexpr int32_t PriceKey(int32_t layout, int32_t picks) noexcept
    {
        return layout * 1000 + picks;
    }

    // Records a settled result; paid is its multiplier. A result without a board size counts on
    // currentLayout. Returns false for a result that is not remembered.
    bool Remember(const CardFindingResult& result, const Platform::Decimal& paid, int32_t currentLayout);

    [[nodiscard]] const std::deque<CardFindingResult>& History() const noexcept { return _history; }
    // One heat per position of the board: the most frequent landing hot, any other landing warm.
    [[nodiscard]] std::vector<LandingHeat> Heat(int32_t layout) const;
    // What stake would win with this many named cards on this board, at the multiplier last paid
    // for the pair, truncated to cents; none before such a win or with no named card.
    [[nodiscard]] std::optional<Platform::Decimal> ToWin(const Platform::Decimal& stake, int32_t layout,
                                                         int32_t picks) const;

private:
    std::deque<CardFindingResult> _history;
    std::map<int32_t, std::vector<int32_t>> _landings;
    std::map<int32_t, Platform::Decimal> _paid;
};

} // namespace Casino::Games::CardFinding
