#pragma once

#include "Platform/Ui/Documents/ElementAttributes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui {

class Element;

// Makes the elements of layout documents by type name: the built-in VisualElement, Label,
// Button, Toggle, TextField, ScrollView and TemplateContainer, and custom types registered by
// name. A factory may read its type's own attributes (a Label's "text"); the document applies
// the common ones (name, class, style, picking-mode, focusable, enabled, tooltip) afterwards.
// UI thread only.
class ElementFactory
{
public:
    using Factory = std::function<std::shared_ptr<Element>(const ElementAttributes&)>;
    using SimpleFactory = std::function<std::shared_ptr<Element>()>;

    // Registering a name again replaces its factory (built-ins included).
    static void Register(std::string typeName, Factory factory);
    static void Register(std::string typeName, SimpleFactory factory);
    static bool Unregister(std::string_view typeName);
    [[nodiscard]] static bool IsRegistered(std::string_view typeName);
    // A new element of the type, or null when the type is unknown (or its factory made none).
    [[nodiscard]] static std::shared_ptr<Element> Create(std::string_view typeName,
                                                         const ElementAttributes& attributes);
    // Back to the built-ins alone.
    static void ResetForTests();
};

} // namespace Platform::Ui
