/*
 * Looks up hand category keys by linear search; the label and short-name lookups both go through
 * IndexOf and share its index across the parallel tables.
 */
#include "Games/VideoPoker/VpView.h"

namespace Casino::Games::VideoPoker {

int32_t VpHands::IndexOf(const std::optional<std::string>& key)
{
    if (!key || key->empty()) return -1;
    for (std::size_t i = 0; i < kCount; ++i)
        if (Keys[i] == *key) return static_cast<int32_t>(i);
    return -1;
}

std::string_view VpHands::LabelOf(const std::optional<std::string>& key)
{
    const int32_t index = IndexOf(key);
    // A miss takes the last entry, index 9, which is "NOTHING".
    return index < 0 ? Labels[kCount - 1] : Labels[static_cast<std::size_t>(index)];
}

std::string_view VpHands::ShortOf(const std::optional<std::string>& key)
{
    const int32_t index = IndexOf(key);
    return index < 0 ? Short[kCount - 1] : Short[static_cast<std::size_t>(index)];
}

} // namespace Casino::Games::VideoPoker
