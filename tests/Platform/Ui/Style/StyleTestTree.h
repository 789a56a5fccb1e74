/*
 * Builds small element trees for the style tests and counts style events on them. One helper makes
 * a detached element, another hangs a new one under a parent.
 */
#pragma once

#include "Platform/Ui/Style/StyleEngine.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui::StyleTest {

// An element with its own type name, so type selectors have something to match.
class TypedElement : public Element
{
public:
    explicit TypedElement(std::string type) : _type(std::move(type)) {}
    [[nodiscard]] std::string_view TypeName() const override { return _type; }

private:
    std::string _type;
};

inline std::shared_ptr<Element> Make(std::string_view type = {}, std::string_view name = {},
                                     std::initializer_list<std::string_view> classes = {})
{
    // An empty type gives a plain Element, so its type name is whatever the base class reports.
    std::shared_ptr<Element> e =
        type.empty() ? std::make_shared<Element>() : std::make_shared<TypedElement>(std::string(type));
    if (!name.empty()) e->SetName(std::string(name));
    for (std::string_view c : classes)
        e->AddClass(c);
    return e;
}

// Adds a child and returns it.
inline Element& Child(Element& parent, std::string_view type = {}, std::string_view name = {},
                      std::initializer_list<std::string_view> classes = {})
{
    auto child = Make(type, name, classes);
    // Taken before the move, which leaves child null. The reference stays usable only while
    // something still owns the element.
    Element& ref = *child;
    parent.Add(std::move(child));
    return ref;
}

// Counts CustomStyleResolved on one element.
struct ResolveCounter
{
    int Count = 0;
    // The callback captures this, so the counter must keep its address and outlive the events.
    // Watching several elements sums them into one Count.
    void Watch(Element& e)
    {
        e.RegisterCallback<CustomStyleResolvedEvent>([this](CustomStyleResolvedEvent&) { ++Count; });
    }
};

} // namespace Platform::Ui::StyleTest
