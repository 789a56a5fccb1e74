#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::GameShows {

// The lookups the money wheels' boards and rims share: a wheel's position keys in palette order
// (`order`) and its segments in rim order (`rim`), compared ordinally. Stateless.
struct WheelKeys
{
    // The key's index in order; -1 for an empty key or one that is not there.
    [[nodiscard]] static int32_t IndexOf(std::span<const std::string_view> order, std::string_view key)
    {
        if (key.empty()) return -1;
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i] == key) return static_cast<int32_t>(i);
        return -1;
    }

    // The rim entry at index; none outside the rim.
    [[nodiscard]] static std::optional<std::string_view> At(std::span<const std::string_view> rim,
                                                            int32_t index)
    {
        if (index < 0 || static_cast<size_t>(index) >= rim.size()) return std::nullopt;
        return rim[static_cast<size_t>(index)];
    }

    // The entry of a table parallel to order for the key; none when the key is not in order.
    [[nodiscard]] static std::optional<std::string_view> Parallel(std::span<const std::string_view> order,
                                                                  std::span<const std::string_view> table,
                                                                  std::string_view key)
    {
        const int32_t index = IndexOf(order, key);
        if (index < 0 || static_cast<size_t>(index) >= table.size()) return std::nullopt;
        return table[static_cast<size_t>(index)];
    }

    // A new array as long as the rim: each segment's palette index (its key's index in order).
    [[nodiscard]] static std::vector<int32_t> RimInk(std::span<const std::string_view> order,
                                                     std::span<const std::string_view> rim)
    {
        std::vector<int32_t> ink;
        ink.reserve(rim.size());
        for (std::string_view key : rim)
            ink.push_back(IndexOf(order, key));
        return ink;
    }

    // The position key a bet's stored selection names: none for an absent or JSON-null selection;
    // a non-empty string (or a number's or boolean's text) is the key; otherwise its member
    // "position" as text, none when that is absent or null.
    [[nodiscard]] static std::optional<std::string> PositionOf(const Net::JsonValue& selection)
    {
        if (selection.IsNull()) return std::nullopt;
        if (std::optional<std::string> text = selection.AsString(); text && !text->empty()) return text;
        return selection["position"].AsString();
    }

    // The first record whose Key equals key; null for none.
    template <typename Record>
    [[nodiscard]] static const Record* Find(std::span<const Record> records, std::string_view key)
    {
        for (const Record& record : records)
            if (record.Key == key) return &record;
        return nullptr;
    }
};

} // namespace Casino::Games::GameShows
