/*
 * Keeps three records of settled bets: a short history, landing counts per board, and the last
 * winning multiplier per board and pick count. Remember feeds them; Heat and ToWin only read.
 */
#include "Games/CardFinding/CardFindingMemory.h"

#include <algorithm>

namespace Casino::Games::CardFinding {

namespace {

constexpr int32_t kCentScale = 2;

} // namespace

bool CardFindingMemory::Remember(const CardFindingResult& result, const Platform::Decimal& paid,
                                 int32_t currentLayout)
{
    if (result.Failed() || result.Voided) return false;
    _history.push_front(result);
    while (_history.size() > kRailCapacity)
        _history.pop_back();

    const int32_t layout = result.Layout >= 1 ? result.Layout : currentLayout;
    // The result is already in the history, so it counts as remembered even when no board is known
    // for its landing.
    if (layout < 1) return true;
    std::vector<int32_t>& counts = _landings[layout];
    if (counts.empty()) counts.assign(static_cast<std::size_t>(layout), 0);
    // A prize of -1 or beyond the board is not counted, which keeps the index valid.
    if (result.Prize >= 0 && result.Prize < static_cast<int32_t>(counts.size()))
        ++counts[static_cast<std::size_t>(result.Prize)];

    if (result.Won && paid > Platform::Decimal(0) && !result.Picks.empty())
        _paid.insert_or_assign(PriceKey(layout, static_cast<int32_t>(result.Picks.size())), paid);
    return true;
}

std::vector<LandingHeat> CardFindingMemory::Heat(int32_t layout) const
{
    std::vector<LandingHeat> heat(static_cast<std::size_t>(std::max(layout, 0)), LandingHeat::None);
    const auto found = _landings.find(layout);
    if (found == _landings.end()) return heat;
    const std::vector<int32_t>& counts = found->second;
    const int32_t most = counts.empty() ? 0 : *std::ranges::max_element(counts);
    if (most <= 0) return heat;
    // Ties share the top heat: counts 2, 0, 3, 1, 3 give Warm, None, Hot, Warm, Hot.
    for (std::size_t p = 0; p < heat.size() && p < counts.size(); ++p)
        if (counts[p] > 0) heat[p] = counts[p] == most ? LandingHeat::Hot : LandingHeat::Warm;
    return heat;
}

std::optional<Platform::Decimal> CardFindingMemory::ToWin(const Platform::Decimal& stake, int32_t layout,
                                                          int32_t picks) const
{
    if (picks < 1) return std::nullopt;
    const auto found = _paid.find(PriceKey(layout, picks));
    if (found == _paid.end()) return std::nullopt;
    // Cut rather than rounded up, so the promise is never too high: 10 at 1.6667 is 16.667 and
    // shows 16.66.
    return (stake * found->second).Round(kCentScale, Platform::MidpointRounding::ToZero);
}

} // namespace Casino::Games::CardFinding
