/*
 * Finds a difficulty by scanning the small table for an exact key; Find builds on IndexOf and
 * turns its -1 into entry 0, so callers always get a valid reference.
 */
#include "Games/RickshawRun/RickshawDifficulties.h"

namespace Casino::Games::RickshawRun {

int32_t RickshawDifficulties::IndexOf(std::optional<std::string_view> key)
{
    if (!key) return -1;
    for (std::size_t i = 0; i < All.size(); ++i)
        if (All[i].Key == *key) return static_cast<int32_t>(i);
    return -1;
}

const RickshawDifficultyInfo& RickshawDifficulties::Find(std::optional<std::string_view> key)
{
    const int32_t index = IndexOf(key);
    return All[index < 0 ? 0 : static_cast<std::size_t>(index)];
}

} // namespace Casino::Games::RickshawRun
