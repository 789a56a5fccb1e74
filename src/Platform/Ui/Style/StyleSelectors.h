#pragma once

#include "Platform/Ui/Style/StyleSheetData.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform::Ui {

class Element;

// Parsing and matching of our selector subset: type, ".class", "#name", "*", compounds of
// those, descendant "A B", child "A > B", adjacent "A + B" and general sibling "A ~ B" (the
// sibling ones only after the last descendant or child combinator), and the pseudo states on any
// compound.
class StyleSelectors
{
public:
    // The selectors of a comma-separated list, or the reason the whole list is unsupported.
    [[nodiscard]] static std::variant<std::vector<Selector>, std::string> ParseList(std::string_view text);
    // Right to left: the rightmost compound against the element, then up its ancestors.
    [[nodiscard]] static bool Matches(const Selector& selector, const Element& element);
    [[nodiscard]] static bool MatchesCompound(const CompoundSelector& compound, const Element& element);
};

} // namespace Platform::Ui
