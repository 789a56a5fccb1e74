/*
 * Stores a copy of one bet's multipliers together with its id and hands rungs out as wire text,
 * made anew on each read.
 */
#include "GameKit/Ladder/LadderCache.h"

namespace Casino::Games::Ladder {

void LadderCache::Adopt(int64_t betId, const std::vector<Models::Multiplier>& ladder)
{
    _ladder = ladder;
    _betId = betId;
}

void LadderCache::AdoptIfAny(int64_t betId, const std::vector<Models::Multiplier>& ladder)
{
    if (!ladder.empty()) Adopt(betId, ladder);
}

std::optional<std::string> LadderCache::RungAt(int64_t betId, int32_t k) const
{
    // Guards against a late step of another bet; Rung itself makes no such check.
    if (betId != _betId) return std::nullopt;
    return Rung(k);
}

std::optional<std::string> LadderCache::Rung(int32_t k) const
{
    // k below 1 is turned away before the cast, where a negative would become a huge index. With
    // three rungs, k = 3 reads element 2 and k = 4 gives none.
    if (k < 1 || static_cast<std::size_t>(k) > _ladder.size()) return std::nullopt;
    return _ladder[static_cast<std::size_t>(k) - 1].ToWire();
}

std::vector<std::string> LadderCache::Wire() const
{
    return WireOf(_ladder);
}

std::vector<std::string> LadderCache::WireOf(const std::vector<Models::Multiplier>& ladder)
{
    std::vector<std::string> texts;
    texts.reserve(ladder.size());
    for (const Models::Multiplier& rung : ladder)
        texts.push_back(rung.ToWire());
    return texts;
}

} // namespace Casino::Games::Ladder
