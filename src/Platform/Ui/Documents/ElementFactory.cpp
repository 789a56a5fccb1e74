/*
 * Maps type names to factories that build elements for layout documents. Create looks the name up
 * in one shared registry, filled with the built-in controls on first use, and passes the
 * attributes to the factory found; Register and Unregister change that same registry. The built-in
 * factories apply only attributes that are present and readable, so each control otherwise keeps
 * its own defaults.
 */
#include "Platform/Ui/Documents/ElementFactory.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Controls/Toggle.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <map>

namespace Platform::Ui {

namespace {

// A missing attribute and an empty one both give an empty string; callers that must tell them
// apart ask Get first.
std::string TextOf(const ElementAttributes& attributes, std::string_view name = "text")
{
    return std::string(attributes.Get(name).value_or(std::string_view{}));
}

// The first code point of UTF-8 text (no validation beyond the lead byte: a document's mask
// character is one the author typed).
std::optional<char32_t> FirstCodePoint(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    int length = 1;
    char32_t value = lead;
    // The lead byte gives the sequence length and the top bits of the value; each following byte
    // adds six more. For "é" (C3 A9) the length is 2 and the value starts at 3, then (3 << 6) |
    // 0x29 gives 0xE9.
    if (lead >= 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        value = lead & 0x1F;
    }
    // Text shorter than its lead byte announces gives none, which keeps the loop from reading past
    // the end.
    if (static_cast<int>(text.size()) < length) return std::nullopt;
    for (int i = 1; i < length; ++i)
        value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return value;
}

std::shared_ptr<Element> MakeTextField(const ElementAttributes& attributes)
{
    // The index found here is cast straight to KeyboardType, so the order must match that enum.
    static constexpr std::array<std::string_view, 5> kKeyboards{"default", "numeric", "decimal", "email",
                                                                "phone"};
    auto field = std::make_shared<TextField>();
    if (auto password = attributes.GetBool("password")) field->SetIsPasswordField(*password);
    if (auto mask = attributes.Get("mask-character")) {
        if (auto code = FirstCodePoint(*mask))
            field->SetMaskChar(*code);
        else
            attributes.Warn("mask-character is empty; ignored");
    }
    if (auto maxLength = attributes.GetInt("max-length")) field->SetMaxLength(*maxLength);
    if (auto keyboard = attributes.GetChoice("keyboard", kKeyboards))
        field->SetKeyboard(static_cast<KeyboardType>(*keyboard));
    if (auto correction = attributes.GetBool("auto-correction")) field->SetAutoCorrection(*correction);
    // "value" is the field's own word; "text" is accepted as for the other text controls.
    const auto value = attributes.Get("value") ? TextOf(attributes, "value") : TextOf(attributes);
    // Setting the value this way ignores max-length, so a longer initial text is kept whole.
    field->SetValueWithoutNotify(value);
    return field;
}

std::shared_ptr<Element> MakeScrollView(const ElementAttributes& attributes)
{
    // Both lists are in the order of ScrollViewMode and ScrollerVisibility, as their indexes are
    // cast to those enums.
    static constexpr std::array<std::string_view, 3> kModes{"vertical", "horizontal",
                                                            "vertical-and-horizontal"};
    static constexpr std::array<std::string_view, 3> kVisibility{"auto", "always-visible", "hidden"};
    auto view = std::make_shared<ScrollView>();
    if (auto mode = attributes.GetChoice("mode", kModes)) view->SetMode(static_cast<ScrollViewMode>(*mode));
    if (auto elastic = attributes.GetBool("elastic")) view->SetElastic(*elastic);
    if (auto v = attributes.GetChoice("vertical-scroller-visibility", kVisibility))
        view->SetVerticalScrollerVisibility(static_cast<ScrollerVisibility>(*v));
    if (auto h = attributes.GetChoice("horizontal-scroller-visibility", kVisibility))
        view->SetHorizontalScrollerVisibility(static_cast<ScrollerVisibility>(*h));
    return view;
}

// Builds a fresh map on every call, which lets ResetForTests start over from it.
std::map<std::string, ElementFactory::Factory, std::less<>> BuiltIns()
{
    std::map<std::string, ElementFactory::Factory, std::less<>> factories;
    factories["VisualElement"] = [](const ElementAttributes&) { return std::make_shared<Element>(); };
    factories["TemplateContainer"] = [](const ElementAttributes&) {
        return std::make_shared<TemplateContainer>();
    };
    factories["Label"] = [](const ElementAttributes& a) { return std::make_shared<Label>(TextOf(a)); };
    factories["Button"] = [](const ElementAttributes& a) { return std::make_shared<Button>(TextOf(a)); };
    factories["Toggle"] = [](const ElementAttributes& a) {
        auto toggle = std::make_shared<Toggle>(TextOf(a));
        if (auto value = a.GetBool("value")) toggle->SetValueWithoutNotify(*value);
        return toggle;
    };
    factories["TextField"] = &MakeTextField;
    factories["ScrollView"] = &MakeScrollView;
    return factories;
}

std::map<std::string, ElementFactory::Factory, std::less<>>& Registry()
{
    // Created on the first call, so a registration made during static initialisation still finds
    // the built-ins in place.
    static auto registry = BuiltIns();
    return registry;
}

} // namespace

void ElementFactory::Register(std::string typeName, Factory factory)
{
    if (typeName.empty() || !factory) return;
    // An existing entry of the same name is replaced, built-ins included.
    Registry()[std::move(typeName)] = std::move(factory);
}

void ElementFactory::Register(std::string typeName, SimpleFactory factory)
{
    // Checked before wrapping, because the lambda below would make a non-empty Factory even around
    // an empty function, and the other overload would accept it.
    if (!factory) return;
    Register(std::move(typeName),
             Factory([make = std::move(factory)](const ElementAttributes&) { return make(); }));
}

bool ElementFactory::Unregister(std::string_view typeName)
{
    auto& registry = Registry();
    // The map's std::less<> comparator allows lookup by string_view without building a string.
    const auto it = registry.find(typeName);
    if (it == registry.end()) return false;
    registry.erase(it);
    return true;
}

bool ElementFactory::IsRegistered(std::string_view typeName)
{
    return Registry().contains(typeName);
}

std::shared_ptr<Element> ElementFactory::Create(std::string_view typeName,
                                                const ElementAttributes& attributes)
{
    const auto& registry = Registry();
    const auto it = registry.find(typeName);
    // An unknown type name gives null and logs nothing here, so the caller has to handle it.
    if (it == registry.end()) return nullptr;
    // A copy: the factory may register types, its own name included, while it runs.
    const Factory factory = it->second;
    return factory(attributes);
}

void ElementFactory::ResetForTests()
{
    // Drops added types and brings back built-ins that were replaced or unregistered.
    Registry() = BuiltIns();
}

} // namespace Platform::Ui
