#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <charconv>
#include <string>
#include <string_view>

namespace Casino::Client::Feel {

// The rule for painted art: an element that paints itself reads its palette from its resolved
// colours (text, tint, the four border colours) and keeps every border width 0, so the toolkit
// never draws a border of its own over the art. A line width the painter needs comes from a
// custom property named for its role ("--blade-edge-width: 1.5px"). Returns that property in px
// (a bare number is px too), or `fallback` when it is unset, unreadable or negative.
[[nodiscard]] inline float ArtLength(const Platform::Ui::Element& element, std::string_view name,
                                     float fallback = 0.0f)
{
    const std::string* text = element.CustomProperty(name);
    if (text == nullptr) return fallback;
    std::string_view value(*text);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    float px = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), px);
    if (error != std::errc{}) return fallback;
    std::string_view unit(end, static_cast<std::size_t>(value.data() + value.size() - end));
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t'))
        unit.remove_suffix(1);
    if (!unit.empty() && unit != "px") return fallback;
    return px >= 0.0f ? px : fallback;
}

} // namespace Casino::Client::Feel
