#include "ShellKit/FocusVisible.h"

#include "Platform/Ui/Documents/WeakElementTable.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>

namespace Casino::Shell {

namespace {

using Platform::Ui::Element;
using Platform::Ui::TrickleDown;

// The roots already installed; the handlers live on the root and die with it.
Platform::Ui::WeakElementTable<bool>& Installed()
{
    static Platform::Ui::WeakElementTable<bool> table;
    return table;
}

} // namespace

void FocusVisible::Install(Element* root)
{
    if (root == nullptr || Installed().Contains(*root)) return;
    Installed().Set(*root, true);
    // Whether the last input below this root was keyboard or pad navigation.
    auto navigating = std::make_shared<bool>(false);
    root->RegisterCallback<Platform::Ui::NavigationMoveEvent>(
        [navigating](Platform::Ui::NavigationMoveEvent&) { *navigating = true; }, TrickleDown::Yes);
    root->RegisterCallback<Platform::Ui::PointerDownEvent>(
        [navigating](Platform::Ui::PointerDownEvent&) { *navigating = false; }, TrickleDown::Yes);
    root->RegisterCallback<Platform::Ui::FocusInEvent>(
        [navigating](Platform::Ui::FocusInEvent& event) {
            if (*navigating && event.Target() != nullptr) event.Target()->AddClass(kClass);
        },
        TrickleDown::Yes);
    root->RegisterCallback<Platform::Ui::FocusOutEvent>(
        [](Platform::Ui::FocusOutEvent& event) {
            if (event.Target() != nullptr) event.Target()->RemoveClass(kClass);
        },
        TrickleDown::Yes);
}

} // namespace Casino::Shell
