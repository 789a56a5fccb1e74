/*
 * Builds the whole element tree once, in the constructor, and keeps a pointer to the root alone;
 * the other elements are reached through it.
 */
#include "ShellKit/PlaceholderScreen.h"

#include "ShellKit/Icons.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Shell {

namespace {

constexpr std::string_view kGenericIconClass = "icon";

std::shared_ptr<Platform::Ui::Label> TextLabel(std::string_view text, std::string_view className)
{
    auto label = std::make_shared<Platform::Ui::Label>();
    label->SetText(std::string(text));
    label->AddClass(className);
    return label;
}

} // namespace

PlaceholderScreen::PlaceholderScreen(std::string_view title, std::string_view body, IconGlyph glyph)
    : _root(std::make_shared<Platform::Ui::Element>())
{
    _root->AddClass(kScreenClass);
    _root->AddClass(kPlaceholderClass);

    auto empty = std::make_shared<Platform::Ui::Element>();
    empty->SetName(std::string(kEmptyName));
    empty->AddClass(kEmptyName);
    _root->Add(empty);

    auto icon = std::make_shared<Platform::Ui::Element>();
    icon->AddClass(kIconClass);
    icon->AddClass(kGenericIconClass);
    empty->Add(icon);
    // With None this returns at once: the icon element stays in the tree with its classes but gets
    // no painter.
    Icons::Apply(icon.get(), glyph);

    // The order of the Add calls is the child order: icon, title, body.
    empty->Add(TextLabel(title, kTitleClass));
    empty->Add(TextLabel(body, kBodyClass));
}

} // namespace Casino::Shell
