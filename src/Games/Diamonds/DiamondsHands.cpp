/*
 * Looks up a server hand key in the parallel tables and works out which cells of a draw hold
 * repeated gems. The label, initial and count lookups turn the key into an index through IndexOf,
 * so the tables must keep the same order. Groups and MostAlike share Tally, which counts each gem
 * value.
 */
#include "Games/Diamonds/DiamondsHands.h"

#include <algorithm>

namespace Casino::Games::Diamonds {

int32_t DiamondsHands::IndexOf(std::string_view hand) noexcept
{
    for (int32_t i = 0; i < kCount; ++i)
        if (All[static_cast<std::size_t>(i)] == hand) return i;
    return -1;
}

std::string_view DiamondsHands::LabelOf(std::string_view hand) noexcept
{
    const int32_t i = IndexOf(hand);
    return i < 0 ? std::string_view("HAND") : Labels[static_cast<std::size_t>(i)];
}

std::string_view DiamondsHands::InitialOf(std::string_view hand) noexcept
{
    const int32_t i = IndexOf(hand);
    return i < 0 ? std::string_view("?") : Initials[static_cast<std::size_t>(i)];
}

int32_t DiamondsHands::CountOf(std::string_view hand) noexcept
{
    const int32_t i = IndexOf(hand);
    return i < 0 ? 0 : Counts[static_cast<std::size_t>(i)];
}

int32_t DiamondsHands::OneIn(int32_t count) noexcept
{
    // Adding half the count first rounds to nearest: for 2520, (16807 + 1260) / 2520 gives 7,
    // where plain division would give 6.
    return count > 0 ? (kDraws + count / 2) / count : 0;
}

namespace {

constexpr int32_t kCuts = 7;

std::array<int32_t, kCuts> Tally(const std::vector<int32_t>& gems, std::size_t upTo) noexcept
{
    // Values outside 0..6 are skipped, as they would index past the array.
    std::array<int32_t, kCuts> seen{};
    for (std::size_t i = 0; i < gems.size() && i < upTo; ++i)
        if (gems[i] >= 0 && gems[i] < kCuts) ++seen[static_cast<std::size_t>(gems[i])];
    return seen;
}

} // namespace

std::vector<std::vector<int32_t>> DiamondsHands::Groups(const std::vector<int32_t>& gems, std::size_t cells)
{
    // Counted over the whole draw, so a cell is grouped by what was drawn, not by what is shown.
    const std::array<int32_t, kCuts> seen = Tally(gems, gems.size());
    std::array<int32_t, kCuts> groupOf{};
    // -1 marks a value that has no group yet; otherwise the entry is its index in groups.
    groupOf.fill(-1);
    std::vector<std::vector<int32_t>> groups;
    for (std::size_t i = 0; i < gems.size() && i < cells; ++i) {
        const int32_t gem = gems[i];
        // With gems 3, 5, 3, 5, 1 and three cells, the result is {0, 2} and {1}: the second 5
        // counts although its cell is left out.
        if (gem < 0 || gem >= kCuts || seen[static_cast<std::size_t>(gem)] < 2) continue;
        int32_t& slot = groupOf[static_cast<std::size_t>(gem)];
        if (slot < 0) {
            slot = static_cast<int32_t>(groups.size());
            groups.emplace_back();
        }
        groups[static_cast<std::size_t>(slot)].push_back(static_cast<int32_t>(i));
    }
    return groups;
}

int32_t DiamondsHands::MostAlike(const std::vector<int32_t>& gems) noexcept
{
    const std::array<int32_t, kCuts> seen = Tally(gems, gems.size());
    return *std::max_element(seen.begin(), seen.end());
}

} // namespace Casino::Games::Diamonds
