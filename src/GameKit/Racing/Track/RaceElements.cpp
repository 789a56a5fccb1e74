/*
 * Makes labels and plain boxes that carry the given classes, added in list order, and that ignore
 * picking. Both NewLabel overloads end in the list version, so a change there reaches each built
 * label.
 */
#include "GameKit/Racing/Track/RaceElements.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Games::Racing {

using Platform::Ui::Element;
using Platform::Ui::Label;

std::shared_ptr<Label> NewLabel(std::string text, std::string_view cls)
{
    // The braces select the list overload; a bare cls would call this same function again without
    // end.
    return NewLabel(std::move(text), {cls});
}

std::shared_ptr<Label> NewLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>(std::move(text));
    for (std::string_view cls : classes)
        label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

std::shared_ptr<Element> NewBox(std::initializer_list<std::string_view> classes)
{
    auto box = std::make_shared<Element>();
    for (std::string_view cls : classes)
        box->AddClass(cls);
    box->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return box;
}

} // namespace Casino::Games::Racing
