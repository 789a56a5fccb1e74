/*
 * Joins a prefix and a name into one footer line.
 */
#include "ShellKit/LegalCopy.h"

#include <algorithm>
#include <cctype>

namespace Casino::Shell {

std::string LegalCopy::LineOf(std::string_view prefix, std::string_view name)
{
    // all_of is true for an empty range, so an empty name counts as blank.
    const bool blank = std::all_of(name.begin(), name.end(),
                                   [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    if (blank) return {};
    return std::string(prefix) + std::string(name);
}

} // namespace Casino::Shell
