#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Casino::Models {

// One enumeration member and its exact wire text.
template <typename E> struct WireName
{
    std::string_view Text;
    E Value;
};

// Exact, case-sensitive look-ups between wire texts and enumeration members; every enumeration
// read here has Unknown = 0, which a missing or unknown text gives.
class WireNames
{
public:
    template <typename E, std::size_t N>
    [[nodiscard]] static constexpr E Parse(std::optional<std::string_view> text,
                                           const std::array<WireName<E>, N>& names)
    {
        if (text) {
            for (const WireName<E>& name : names) {
                if (name.Text == *text) return name.Value;
            }
        }
        return E{};
    }

    // None for a member the table does not list.
    template <typename E, std::size_t N>
    [[nodiscard]] static constexpr std::optional<std::string_view>
    TextOf(E value, const std::array<WireName<E>, N>& names)
    {
        for (const WireName<E>& name : names) {
            if (name.Value == value) return name.Text;
        }
        return std::nullopt;
    }
};

} // namespace Casino::Models
