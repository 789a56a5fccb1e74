/*
 * Looks up an element's attributes by name and converts their text to typed values. The typed
 * getters all start from Get and return none both for a missing attribute and for a bad value, but
 * only the bad value is logged, through Warn, so a caller can keep its default in either case.
 */
#include "Platform/Ui/Documents/ElementAttributes.h"

#include "Platform/Core/Log.h"

#include <algorithm>
#include <charconv>

namespace Platform::Ui {

bool ElementAttributes::KeywordEquals(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The returned view points into the caller's attribute list, so it must not outlive that list.
std::optional<std::string_view> ElementAttributes::Get(std::string_view name) const
{
    for (const auto& [key, value] : _attributes)
        if (key == name) return std::string_view(value);
    return std::nullopt;
}

std::optional<bool> ElementAttributes::GetBool(std::string_view name) const
{
    const auto text = Get(name);
    if (!text) return std::nullopt;
    if (KeywordEquals(*text, "true")) return true;
    if (KeywordEquals(*text, "false")) return false;
    Warn(std::string(name) + "=\"" + std::string(*text) + "\" is not true or false; ignored");
    return std::nullopt;
}

std::optional<int> ElementAttributes::GetInt(std::string_view name) const
{
    const auto text = Get(name);
    if (!text) return std::nullopt;
    int value = 0;
    const auto* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // Requiring the parse to reach the end rejects "12px", which stops at the "p". An empty string
    // or a number too large for int sets the error instead.
    if (error == std::errc() && stop == end) return value;
    Warn(std::string(name) + "=\"" + std::string(*text) + "\" is not a whole number; ignored");
    return std::nullopt;
}

std::optional<std::size_t> ElementAttributes::GetChoice(std::string_view name,
                                                        std::span<const std::string_view> choices) const
{
    const auto text = Get(name);
    if (!text) return std::nullopt;
    // The index follows the order of the choices, so a caller that casts it to an enum must list
    // them in enum order.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (KeywordEquals(*text, choices[i])) return i;
    std::string expected;
    for (const auto choice : choices)
        expected += (expected.empty() ? "" : ", ") + std::string(choice);
    Warn(std::string(name) + "=\"" + std::string(*text) + "\" is not one of " + expected + "; ignored");
    return std::nullopt;
}

void ElementAttributes::Warn(std::string_view message) const
{
    Log::Warning(std::string(_fileName) + ":" + std::to_string(_line) + ": " + std::string(message));
}

} // namespace Platform::Ui
