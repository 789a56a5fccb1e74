#pragma once

#include "Platform/Ui/Documents/ElementAttributes.h"
#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Ui {

class StyleSheet;
class UiDocument;

namespace detail {

// One node of a parsed layout document: an element to make, a sheet to attach to the element
// being built, or another document to include. The common attributes are read once, at parse.
struct DocumentNode
{
    enum class Kind : uint8_t
    {
        Element,
        Style,
        Template
    };

    Kind What = Kind::Element;
    std::string Type;
    int Line = 0;
    std::vector<ElementAttributes::Attribute> Attributes;

    std::string Name;
    std::vector<std::string> Classes;
    std::vector<std::pair<PropertyId, StyleValue>> InlineDeclarations;
    std::optional<PickingMode> Picking;
    std::optional<bool> Focusable;
    std::optional<bool> Enabled;
    std::optional<std::string> Tooltip;

    std::shared_ptr<const StyleSheet> Sheet;    // Kind::Style; null when it did not load
    std::shared_ptr<const UiDocument> Included; // Kind::Template; null when it did not load
    std::vector<DocumentNode> Children;
};

} // namespace detail

} // namespace Platform::Ui
