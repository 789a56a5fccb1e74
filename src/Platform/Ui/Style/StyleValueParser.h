#pragma once

#include "Platform/Ui/Style/StyleValues.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {

struct ParsedDeclaration
{
    PropertyId Id;
    StyleValue Value;
};

// Values of our CSS subset: lengths, numbers, angles, colours, times, easings, keywords, and the
// shorthands that expand into several longhands. Pure functions; nothing here logs.
class StyleValueParser
{
public:
    // Parses `value` of the longhand or shorthand `name` into longhands appended to `out`.
    // Returns the reason on failure (and appends nothing).
    [[nodiscard]] static std::optional<std::string>
    ParseDeclaration(std::string_view name, std::string_view value, std::vector<ParsedDeclaration>& out);
    // Whether `name` is a longhand or one of our shorthands.
    [[nodiscard]] static bool IsKnownProperty(std::string_view name);

    [[nodiscard]] static std::optional<Length> ParseLength(std::string_view text);
    [[nodiscard]] static std::optional<Ui::Color> ParseColor(std::string_view text);
    [[nodiscard]] static std::optional<float> ParseTimeMs(std::string_view text);
    [[nodiscard]] static std::optional<Easing> ParseEasing(std::string_view text);

    using VarLookup = std::function<const std::string*(std::string_view name)>;
    // Replaces every var(--name[, fallback]) with the named custom property's text (or the
    // fallback). nullopt when a name is unset and has no fallback, or when references nest too
    // deep (a cycle).
    [[nodiscard]] static std::optional<std::string> SubstituteVars(std::string_view text,
                                                                   const VarLookup& lookup, int depth = 0);
    [[nodiscard]] static bool HasVar(std::string_view text)
    {
        return text.find("var(") != std::string_view::npos;
    }

    // The value split into its top-level components; a comma is a component of its own and a
    // parenthesised group stays whole ("rgb(1, 2, 3)").
    [[nodiscard]] static std::vector<std::string_view> Components(std::string_view text);
    [[nodiscard]] static std::string_view Trim(std::string_view text);
};

} // namespace Platform::Ui
